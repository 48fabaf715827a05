"""`cpack -G DEB` in the build folder makes amberdoor_<version>_<arch>.deb.
lintian finds no error and no warning in it; its control data names the
package and everything the program needs at run time, found by
dpkg-shlibdeps or loaded by Qt behind the linker's back (plugins, fonts),
each once and none it does not need; unpacked, it holds a program that
starts and the files around it in their conventional places."""

import argparse
import io
import os
import re
import struct
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest
from pathlib import Path

from installed_files import (InstalledTreeChecks, Layout, add_layout_arguments, files_under,
                             run)

ARGS = None


def package_list(path):
    """A list of packages in packaging/, one a line, # for comments."""
    return [line.strip() for line in Path(path).read_text().splitlines()
            if line.strip() and not line.strip().startswith("#")]


def relation_names(field):
    """Package names in a Depends-like field, alternatives included, without
    versions or architecture qualifiers, in order and repeated as often as
    they stand there."""
    names = []
    for clause in field.split(","):
        for alternative in clause.split("|"):
            name = re.split(r"[\s(:]", alternative.strip(), maxsplit=1)[0]
            if name:
                names.append(name)
    return names


def owners(paths):
    """For each file, the installed packages that ship it, as `dpkg -S`
    tells (one call for all: each reads dpkg's whole database)."""
    result = {str(path): set() for path in paths}
    found = subprocess.run(["dpkg", "-S", *result], capture_output=True, text=True)
    for line in found.stdout.splitlines():
        packages, _, path = line.partition(": ")
        if path in result:
            result[path].update(name.strip().split(":")[0] for name in packages.split(","))
    return result


def substitute_font_families(source_dir):
    """The families ui/platform/look/fonts.cpp puts in place of the ones the
    program's windows ask for."""
    text = (Path(source_dir) / "ui/platform/look/fonts.cpp").read_text()
    start = text.index("registerFontSubstitutions()")
    body = text[start:text.index("\n}\n", start)]
    replaced = set(re.findall(r'insertSubstitutions\(\s*QStringLiteral\("([^"]+)"\)', body))
    named = set(re.findall(r'QStringLiteral\("([^"]+)"\)', body))
    return sorted(named - replaced)


def ar_members(path):
    """(name, modification time) of each member of an ar archive, as a .deb
    is."""
    data = Path(path).read_bytes()
    if not data.startswith(b"!<arch>\n"):
        raise AssertionError(f"{path} is not an ar archive")
    members = []
    offset = 8
    while offset < len(data):
        header = data[offset:offset + 60]
        name = header[0:16].decode().strip().rstrip("/")
        size = int(header[48:58].decode())
        members.append((name, int(header[16:28].decode()), data[offset + 60:offset + 60 + size]))
        offset += 60 + size + size % 2
    return members


def font_files(family):
    return [name.rstrip(":") for name in run("fc-list", family, "file").stdout.split()]


class DebianPackage(unittest.TestCase, InstalledTreeChecks):

    @classmethod
    def pack(cls, folder):
        """Makes the package into the scratch folder's subfolder and returns
        the paths of what cpack made there. The package's dates come from
        the project, not from the one who packs."""
        build = Path(ARGS.build_dir)
        env = dict(os.environ)
        env.pop("DESTDIR", None)
        env.pop("SOURCE_DATE_EPOCH", None)
        out = Path(cls.scratch.name) / folder
        run(ARGS.cpack, "-G", "DEB", "--config", build / "CPackConfig.cmake", "-B", out,
            cwd=build, env=env)
        return sorted(out.glob("*.deb"))

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="amberdoor-deb-")
        out = Path(cls.scratch.name)
        cls.packages = cls.pack("package")
        if len(cls.packages) != 1:
            raise AssertionError(f"expected one package, cpack made {cls.packages}")
        cls.deb = cls.packages[0]
        cls.fields = {}
        for field in ("Package", "Version", "Architecture", "Maintainer", "Depends",
                      "Recommends", "Section", "Priority", "Homepage", "Description"):
            cls.fields[field] = run("dpkg-deb", "-f", cls.deb, field).stdout.strip()
        cls.depends = relation_names(cls.fields["Depends"])
        cls.recommends = relation_names(cls.fields["Recommends"])
        cls.listing = run("dpkg-deb", "-c", cls.deb).stdout
        cls.root = out / "root"
        run("dpkg-deb", "-x", cls.deb, cls.root)
        cls.prefix = cls.root / "usr"
        cls.logical_prefix = "/usr"
        cls.layout = Layout(ARGS)
        cls.args = ARGS
        packaging = Path(ARGS.source_dir) / "packaging"
        cls.runtime_depends = package_list(packaging / "runtime-depends.txt")
        cls.runtime_recommends = package_list(packaging / "runtime-recommends.txt")

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_lintian_finds_no_error_and_no_warning(self):
        if not ARGS.lintian:
            self.skipTest("lintian is not installed")
        # lintian leaves a cache file in its temporary folder: give it one
        # that goes with this check's scratch folder.
        own_temporary = Path(self.scratch.name) / "lintian"
        own_temporary.mkdir()
        found = subprocess.run([ARGS.lintian, "--tag-display-limit", "0", str(self.deb)],
                               capture_output=True, text=True,
                               env=dict(os.environ, TMPDIR=str(own_temporary)))
        complaints = [line for line in found.stdout.splitlines() if re.match(r"[EW]: ", line)]
        self.assertFalse(complaints, found.stdout + found.stderr)
        # It did look at the package: exit code 0 when nothing is wrong.
        self.assertEqual(found.returncode, 0, found.stdout + found.stderr)

    def test_control_fields(self):
        arch = run("dpkg", "--print-architecture").stdout.strip()
        self.assertEqual(self.deb.name, f"{self.layout.name}_{ARGS.version}_{arch}.deb")
        self.assertEqual(self.fields["Package"], self.layout.name)
        self.assertEqual(self.fields["Version"], ARGS.version)
        self.assertEqual(self.fields["Architecture"], arch)
        # The program lies in /usr/games, and Debian's section for it is games.
        self.assertEqual(self.fields["Section"], "games")
        self.assertEqual(self.fields["Priority"], "optional")
        self.assertEqual(self.fields["Homepage"], "https://amberdoor.example.org/")
        self.assertRegex(self.fields["Maintainer"], r"^[^<>]+ <[^@<>]+@example\.org>$")
        synopsis, _, details = self.fields["Description"].partition("\n")
        self.assertIn("love calculator", synopsis.lower())
        self.assertNotRegex(synopsis, r"(?i)^(a|an|the)\b", "the synopsis starts with an article")
        self.assertTrue(details.strip(), "the description has no long text")

    def test_each_dependency_once(self):
        for field in ("Depends", "Recommends"):
            names = relation_names(self.fields[field])
            repeated = sorted({name for name in names if names.count(name) > 1})
            self.assertFalse(repeated, f"{field}: {self.fields[field]}")

    def test_depends_names_what_the_program_loads_at_run_time(self):
        for package in self.runtime_depends:
            self.assertIn(package, self.depends)
        # dpkg-shlibdeps ran: the libraries the binary links come with versions.
        for library in ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"):
            self.assertRegex(self.fields["Depends"], rf"(^|, ){re.escape(library)} \(>= [^)]+\)")

    def test_recommends_the_wayland_platform(self):
        self.assertEqual(self.recommends, self.runtime_recommends)
        self.assertIn("qt6-wayland", self.recommends)

    def test_every_related_package_is_one_this_system_has(self):
        for name in sorted(set(self.depends + self.recommends)):
            status = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Abbrev}", name],
                                    capture_output=True, text=True).stdout
            self.assertTrue(status.startswith("ii"), f"{name} is not an installed package")

    def test_qt_plugins_come_with_the_related_packages(self):
        self.assertTrue(ARGS.plugin, "no plugin to look for")
        wanted = [(path, self.depends, "Depends") for path in ARGS.plugin]
        wanted += [(path, self.recommends, "Recommends") for path in ARGS.recommended_plugin]
        shipped = owners(path for path, _, _ in wanted)
        for plugin, related, field in wanted:
            with self.subTest(plugin=plugin):
                self.assertTrue(shipped[plugin], f"no package ships {plugin}")
                self.assertTrue(shipped[plugin] & set(related),
                                f"{plugin} comes with {shipped[plugin]}, none of them in {field}")

    def test_substitute_fonts_come_with_the_dependencies(self):
        families = substitute_font_families(ARGS.source_dir)
        self.assertTrue(families, "found no substitute font families in ui/platform/look/fonts.cpp")
        files = {family: font_files(family) for family in families}
        shipped_by = owners(sorted(set().union(*files.values())))
        for family in families:
            with self.subTest(family=family):
                self.assertTrue(files[family], f"no font file of the family {family!r} here")
                packages = set().union(*(shipped_by[name] for name in files[family]))
                self.assertTrue(packages & set(self.depends),
                                f"{family} comes with {packages}, none of them a dependency")

    def test_each_listed_package_is_needed(self):
        """What packaging/runtime-depends.txt names ships a substitute font
        or a Qt plugin the program loads: nothing else belongs there."""
        families = substitute_font_families(ARGS.source_dir)
        shipped = owners(sorted({path for family in families for path in font_files(family)}
                                | set(ARGS.plugin)))
        needed = set().union(*shipped.values())
        for package in self.runtime_depends:
            self.assertIn(package, needed, f"{package} ships nothing the program loads")

    def test_listing_agrees_with_the_unpacked_files(self):
        listed = {}
        for line in self.listing.splitlines():
            if not line.startswith("d"):
                mode, owner, *_, path = line.split()
                listed[path.removeprefix("./")] = (mode, owner)
        self.assertEqual(set(listed), files_under(self.root))
        self.assertEqual(listed[f"usr/{self.layout.binary}"], ("-rwxr-xr-x", "root/root"))
        for path, (mode, owner) in listed.items():
            self.assertEqual(owner, "root/root", path)
            if path != f"usr/{self.layout.binary}":
                self.assertEqual(mode, "-rw-r--r--", path)

    def test_unpacked_files_are_complete_and_agree(self):
        self.check_installed_tree()

    def test_every_date_is_the_changelogs(self):
        """The archive's members, the files and folders in them and the
        compressed members' own headers are all dated by the newest
        changelog entry (SOURCE_DATE_EPOCH), never by the time of building
        or packing."""
        changelog = Path(ARGS.source_dir) / "packaging/debian/changelog"
        epoch = int(run("dpkg-parsechangelog", "--file", changelog,
                        "--show-field", "Timestamp").stdout)
        members = ar_members(self.deb)
        self.assertEqual([name for name, _, _ in members],
                         ["debian-binary", "control.tar.gz", "data.tar.gz"])
        for name, mtime, content in members:
            with self.subTest(member=name):
                self.assertEqual(mtime, epoch)
                if not name.endswith(".tar.gz"):
                    continue
                # A gzip header's time: none (0) or the source's.
                self.assertIn(struct.unpack("<I", content[4:8])[0], (0, epoch))
                with tarfile.open(fileobj=io.BytesIO(content), mode="r:gz") as archive:
                    dated = {entry.name: entry.mtime for entry in archive.getmembers()}
                self.assertTrue(dated)
                self.assertEqual({path for path, mtime in dated.items() if mtime != epoch}, set())

    def test_packing_again_later_gives_the_same_bytes(self):
        """Packed again a few seconds later, with every built file that goes
        into the package newer than before, the package is the same byte for
        byte."""
        build = Path(ARGS.build_dir)
        built = [path for path in (build / "packaging").rglob("*") if path.is_file()]
        built.append(build / self.layout.name)
        for path in built:
            if path.exists():
                os.utime(path)
        again = self.pack("again")
        self.assertEqual([path.name for path in again], [self.deb.name])
        first, second = self.deb.read_bytes(), again[0].read_bytes()
        if first != second:
            offset = next((i for i, (a, b) in enumerate(zip(first, second)) if a != b),
                          min(len(first), len(second)))
            self.fail(f"two packages of one build differ from byte {offset} on "
                      f"({len(first)} and {len(second)} bytes)")

    def test_unpacked_program_starts(self):
        binary = self.prefix / self.layout.binary
        linked = run("ldd", binary).stdout
        self.assertNotIn("not found", linked)
        with tempfile.TemporaryDirectory(prefix="amberdoor-config-") as config:
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=config,
                       QT_LOGGING_RULES="qt.qpa.*=false")
            program = subprocess.Popen([str(binary)], env=env, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, text=True)
            try:
                time.sleep(2)
                code = program.poll()
            finally:
                program.kill()
                out, err = program.communicate()
            self.assertIsNone(code, f"the program ended at once with {code}:\n{out}{err}")
            # It counted this visit in the settings folder it was given.
            self.assertTrue(any(Path(config).rglob("*")), "the program wrote no settings")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--cpack", default="cpack")
    parser.add_argument("--lintian", default="")
    parser.add_argument("--plugin", action="append", default=[])
    parser.add_argument("--recommended-plugin", action="append", default=[])
    add_layout_arguments(parser)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v"] + rest)


if __name__ == "__main__":
    main()
