"""`cpack -G DEB` in the build folder makes amberdoor_<version>_<arch>.deb.
Its control data names the package and everything the program needs at run
time, found by dpkg-shlibdeps or loaded by Qt behind the linker's back
(plugins, fonts); unpacked, it holds a program that starts, its desktop
entry, metainfo and icon."""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from installed_files import (BINARY, EXPECTED_FILES, InstalledTreeChecks,
                             files_under)

ARGS = None

# What the program loads that dpkg-shlibdeps cannot see.
RUNTIME_PACKAGES = [
    "libqt6svg6", "qt6-qpa-plugins",
    "fonts-liberation", "fonts-comic-neue", "fonts-linuxlibertine", "fonts-dejavu-core",
]


def run(*command, **options):
    done = subprocess.run(command, capture_output=True, text=True, **options)
    if done.returncode != 0:
        raise AssertionError(f"{' '.join(map(str, command))} failed ({done.returncode}):\n"
                             f"{done.stdout}{done.stderr}")
    return done.stdout


def depends_names(depends):
    """Package names in a Depends field, alternatives included, without
    versions or architecture qualifiers."""
    names = set()
    for clause in depends.split(","):
        for alternative in clause.split("|"):
            name = re.split(r"[\s(:]", alternative.strip(), maxsplit=1)[0]
            if name:
                names.add(name)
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
    """The families ui/platform/fonts.cpp puts in place of the ones the
    program's windows ask for."""
    text = (Path(source_dir) / "ui/platform/fonts.cpp").read_text()
    start = text.index("registerFontSubstitutions()")
    body = text[start:text.index("\n}\n", start)]
    replaced = set(re.findall(r'insertSubstitutions\(\s*QStringLiteral\("([^"]+)"\)', body))
    named = set(re.findall(r'QStringLiteral\("([^"]+)"\)', body))
    return sorted(named - replaced)


class DebianPackage(unittest.TestCase, InstalledTreeChecks):

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="amberdoor-deb-")
        out = Path(cls.scratch.name)
        build = Path(ARGS.build_dir)
        env = dict(os.environ)
        env.pop("DESTDIR", None)
        run(ARGS.cpack, "-G", "DEB", "--config", str(build / "CPackConfig.cmake"),
            "-B", str(out / "package"), cwd=build, env=env)
        cls.packages = sorted((out / "package").glob("*.deb"))
        if len(cls.packages) != 1:
            raise AssertionError(f"expected one package, cpack made {cls.packages}")
        cls.deb = cls.packages[0]
        cls.fields = {}
        for field in ("Package", "Version", "Architecture", "Maintainer", "Depends",
                      "Section", "Homepage", "Description"):
            cls.fields[field] = run("dpkg-deb", "-f", str(cls.deb), field).strip()
        cls.depends = depends_names(cls.fields["Depends"])
        cls.listing = run("dpkg-deb", "-c", str(cls.deb))
        cls.root = out / "root"
        run("dpkg-deb", "-x", str(cls.deb), str(cls.root))
        cls.prefix = cls.root / "usr"
        cls.source_dir = ARGS.source_dir

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_package_name_version_and_architecture(self):
        arch = run("dpkg", "--print-architecture").strip()
        self.assertEqual(self.deb.name, f"amberdoor_{ARGS.version}_{arch}.deb")
        self.assertEqual(self.fields["Package"], "amberdoor")
        self.assertEqual(self.fields["Version"], ARGS.version)
        self.assertEqual(self.fields["Architecture"], arch)
        self.assertEqual(self.fields["Section"], "games")
        self.assertEqual(self.fields["Homepage"], "https://amberdoor.example.org/")
        self.assertRegex(self.fields["Maintainer"], r"^[^<>]+ <[^@<>]+@example\.org>$")
        summary, _, details = self.fields["Description"].partition("\n")
        self.assertIn("love calculator", summary)
        self.assertTrue(details.strip(), "the description has no long text")

    def test_depends_names_what_the_program_loads_at_run_time(self):
        for package in RUNTIME_PACKAGES:
            self.assertIn(package, self.depends)
        # dpkg-shlibdeps ran: the libraries the binary links come with versions.
        for library in ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"):
            self.assertRegex(self.fields["Depends"], rf"(^|, ){re.escape(library)} \(>= [^)]+\)")

    def test_every_dependency_is_a_package_this_system_has(self):
        for name in sorted(self.depends):
            status = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Abbrev}", name],
                                    capture_output=True, text=True).stdout
            self.assertTrue(status.startswith("ii"), f"{name} is not an installed package")

    def test_qt_plugins_come_with_the_dependencies(self):
        self.assertTrue(ARGS.plugin, "no plugin to look for")
        for plugin, shipped_by in owners(ARGS.plugin).items():
            with self.subTest(plugin=plugin):
                self.assertTrue(shipped_by, f"no package ships {plugin}")
                self.assertTrue(shipped_by & self.depends,
                                f"{plugin} comes with {shipped_by}, none of them a dependency")

    def test_substitute_fonts_come_with_the_dependencies(self):
        families = substitute_font_families(ARGS.source_dir)
        self.assertTrue(families, "found no substitute font families in ui/platform/fonts.cpp")
        files = {family: [name.rstrip(":") for name in run("fc-list", family, "file").split()]
                 for family in families}
        shipped_by = owners(sorted(set().union(*files.values())))
        for family in families:
            with self.subTest(family=family):
                self.assertTrue(files[family], f"no font file of the family {family!r} here")
                packages = set().union(*(shipped_by[name] for name in files[family]))
                self.assertTrue(packages & self.depends,
                                f"{family} comes with {packages}, none of them a dependency")

    def test_listing_holds_exactly_the_installed_files(self):
        listed = set()
        for line in self.listing.splitlines():
            if not line.startswith("d"):
                listed.add(line.split()[-1].removeprefix("./"))
        self.assertEqual(listed, {f"usr/{path}" for path in EXPECTED_FILES})
        binary_line = next(line for line in self.listing.splitlines()
                           if line.endswith(f"./usr/bin/{BINARY}"))
        self.assertTrue(binary_line.startswith("-rwxr-xr-x root/root"), binary_line)
        self.assertEqual(files_under(self.root), listed)

    def test_unpacked_files_are_complete_and_agree(self):
        self.check_installed_tree(ARGS.version)

    def test_unpacked_program_starts(self):
        binary = self.prefix / "bin" / BINARY
        linked = run("ldd", str(binary))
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
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--cpack", default="cpack")
    parser.add_argument("--plugin", action="append", default=[])
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v"] + rest)


if __name__ == "__main__":
    main()
