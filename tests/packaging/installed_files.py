"""Where an installed Amberdoor puts its files, and the checks on an
installed tree that both the install check and the Debian package check
make: each file is where desktops, man and dpkg look for it and passes the
tools that judge it (desktop-file-validate, appstreamcli, man)."""

import configparser
import gzip
import re
import struct
import subprocess
import xml.etree.ElementTree as ET
from pathlib import Path

ELF_MAGIC = b"\x7fELF"
PNG_MAGIC = b"\x89PNG\r\n\x1a\n"
DEP5_FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


class Layout:
    """Paths below the prefix, from what CMake was told."""

    def __init__(self, args):
        self.app_id = args.app_id
        self.name = args.name
        self.version = args.version
        self.release_date = args.release_date
        self.games_dir = args.games_dir
        self.icon_sizes = [int(size) for size in args.icon_sizes.split(",")]
        self.binary = f"{self.games_dir}/{self.name}"
        self.desktop_entry = f"share/applications/{self.app_id}.desktop"
        self.metainfo = f"share/metainfo/{self.app_id}.metainfo.xml"
        self.scalable_icon = f"share/icons/hicolor/scalable/apps/{self.app_id}.svg"
        self.manual_page = f"share/man/man6/{self.name}.6.gz"
        self.copyright = f"share/doc/{self.name}/copyright"
        self.changelog = f"share/doc/{self.name}/changelog.gz"

    def icon(self, size):
        return f"share/icons/hicolor/{size}x{size}/apps/{self.app_id}.png"

    def required_files(self):
        """What any install holds at the least."""
        return {self.binary, self.desktop_entry, self.metainfo, self.scalable_icon,
                self.manual_page, self.copyright, self.changelog,
                *(self.icon(size) for size in self.icon_sizes)}


def add_layout_arguments(parser):
    for option in ("--app-id", "--name", "--version", "--release-date", "--games-dir",
                   "--icon-sizes", "--source-dir", "--desktop-file-validate", "--appstreamcli"):
        parser.add_argument(option, required=True)


def files_under(root):
    """Relative paths of the files (and links) below root."""
    root = Path(root)
    return {str(path.relative_to(root)) for path in root.rglob("*") if not path.is_dir()}


def run(*command, **options):
    done = subprocess.run([str(part) for part in command], capture_output=True, text=True,
                          **options)
    if done.returncode != 0:
        raise AssertionError(f"{' '.join(map(str, command))} failed ({done.returncode}):\n"
                             f"{done.stdout}{done.stderr}")
    return done


def read_desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def version_key(version):
    return [int(part) if part.isdigit() else part for part in re.split(r"[.\-+~]", version)]


def png_size(path):
    data = Path(path).read_bytes()
    if data[:8] != PNG_MAGIC or data[12:16] != b"IHDR":
        raise AssertionError(f"{path} is not a PNG picture")
    return struct.unpack(">II", data[16:24])


def check_gzip_as_debian_wants(testcase, path):
    """Compressed at the strongest level, without the file's name or time
    inside (gzip -9n), so that the same source gives the same package."""
    header = Path(path).read_bytes()[:10]
    testcase.assertEqual(header[:3], b"\x1f\x8b\x08", f"{path} is not gzip data")
    flags, mtime, extra = header[3], struct.unpack("<I", header[4:8])[0], header[8]
    testcase.assertFalse(flags & 0x08, f"{path} keeps a file name")
    testcase.assertEqual(mtime, 0, f"{path} keeps a time stamp")
    testcase.assertEqual(extra, 2, f"{path} is not compressed at the strongest level")


def dep5_paragraphs(text):
    """The paragraphs of a Debian control-style file as dictionaries; a
    field's continuation lines are joined to it by newlines."""
    paragraphs = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and name:
                fields[name] += "\n" + line[1:]
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        paragraphs.append(fields)
    return paragraphs


def licence_text(lines):
    """Words of a licence text, without layout."""
    return " ".join(" ".join(lines).split())


class InstalledTreeChecks:
    """Mixed into a unittest.TestCase whose `prefix` is an installed prefix
    (…/usr), `logical_prefix` the prefix the installed files believe they
    are in (without DESTDIR), and `layout` a Layout."""

    def check_installed_tree(self):
        prefix, layout = Path(self.prefix), self.layout

        with self.subTest("everything an install needs is there"):
            missing = sorted(layout.required_files() - files_under(prefix))
            self.assertFalse(missing, f"missing below {prefix}")

        with self.subTest("program, with the project's version"):
            binary = prefix / layout.binary
            self.assertTrue(binary.stat().st_mode & 0o111, f"{binary} is not executable")
            self.assertEqual(binary.read_bytes()[:4], ELF_MAGIC, f"{binary} is not a program")
            # It answers without a display.
            shown = run(binary, "--version", env={"PATH": "/usr/bin:/bin"}).stdout
            self.assertEqual(shown, f"{layout.name} {layout.version}\n")

        entry_path = prefix / layout.desktop_entry
        with self.subTest("desktop entry"):
            validated = run(self.args.desktop_file_validate, entry_path)
            self.assertEqual(validated.stdout + validated.stderr, "",
                             "desktop-file-validate has remarks")
            entry = read_desktop_entry(entry_path)
            self.assertEqual(entry["Type"], "Application")
            self.assertEqual(entry["Exec"], f"{self.logical_prefix}/{layout.binary}",
                             "Exec does not start the installed program")
            self.assertEqual(entry["Icon"], layout.app_id)
            self.assertEqual(entry["Terminal"], "false")
            # X11 desktops match windows to the entry by WM_CLASS, which Qt
            # takes from the application name.
            main_cpp = (Path(self.args.source_dir) / "main.cpp").read_text()
            self.assertRegex(main_cpp, r"setApplicationName\([^;]*\bapp::kName\b")
            self.assertEqual(entry["StartupWMClass"], layout.name)
            # Wayland desktops match them by the desktop file name the
            # program declares: the generated app id, as the entry's name.
            self.assertRegex(main_cpp, r"setDesktopFileName\([^;]*\bapp::kId\b")

        metainfo_path = prefix / layout.metainfo
        with self.subTest("AppStream metainfo"):
            validated = run(self.args.appstreamcli, "validate", "--pedantic", "--no-net",
                            metainfo_path)
            remarks = [line for line in validated.stdout.splitlines()
                       if re.match(r"[EWI]: ", line)]
            self.assertFalse(remarks, validated.stdout)
            metainfo = ET.parse(metainfo_path).getroot()
            self.assertEqual(metainfo.get("type"), "desktop-application")
            self.assertEqual(metainfo.findtext("id"), layout.app_id)
            launchables = [(node.get("type"), node.text) for node in metainfo.findall("launchable")]
            self.assertIn(("desktop-id", Path(layout.desktop_entry).name), launchables)
            self.assertEqual([node.text for node in metainfo.findall("provides/binary")],
                             [layout.name])
            self.assertEqual(metainfo.findtext("project_license"), "MIT")
            self.assertIsNotNone(metainfo.find("content_rating"), "no content rating")
            releases = {node.get("version"): node.get("date")
                        for node in metainfo.findall("releases/release")}
            self.assertEqual(max(releases, key=version_key), layout.version,
                             "the newest release is not the project's version")
            self.assertEqual(releases[layout.version], layout.release_date)

        with self.subTest("every address is on example.org"):
            text = metainfo_path.read_text()
            hosts = re.findall(r"(?:https?://|mailto:|@)([A-Za-z0-9.-]+)", text)
            self.assertTrue(hosts)
            for host in hosts:
                self.assertRegex(host.lower(), r"^(?:[a-z0-9-]+\.)*example\.org$")

        with self.subTest("icons"):
            svg = prefix / layout.scalable_icon
            self.assertEqual(svg.read_bytes(),
                             (Path(self.args.source_dir) / "assets/pictures/heart.svg").read_bytes())
            self.assertEqual(ET.parse(svg).getroot().tag, "{http://www.w3.org/2000/svg}svg")
            for size in layout.icon_sizes:
                self.assertEqual(png_size(prefix / layout.icon(size)), (size, size))

        manual_page = prefix / layout.manual_page
        with self.subTest("manual page"):
            check_gzip_as_debian_wants(self, manual_page)
            source = gzip.decompress(manual_page.read_bytes()).decode("utf-8")
            self.assertRegex(source, rf'(?m)^\.TH {layout.name.upper()} 6 "{layout.release_date}"'
                                     rf' "{layout.name} {re.escape(layout.version)}"')
            # man finds it where `man amberdoor` looks once installed.
            found = run("man", "-M", prefix / "share/man", "-w", layout.name).stdout.strip()
            self.assertEqual(Path(found), manual_page)
            rendered = run("man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", manual_page,
                           env={"PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8", "MANWIDTH": "80"})
            self.assertEqual(rendered.stderr, "", "man warns about the page")
            text = re.sub(r".\x08", "", rendered.stdout)
            for heading in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES",
                            "EXIT STATUS"):
                self.assertRegex(text, rf"(?m)^{heading}$")
            self.assertRegex(text, rf"(?m)^NAME\n\s+{layout.name} - \S")
            for mentioned in ("--help", "--version", "-platform", "adr.conf", "cou"):
                self.assertIn(mentioned, text)

        with self.subTest("machine-readable copyright with the licence"):
            paragraphs = dep5_paragraphs((prefix / layout.copyright).read_text())
            header, files = paragraphs[0], paragraphs[1]
            self.assertEqual(header["Format"], DEP5_FORMAT)
            self.assertEqual(files["Files"], "*")
            licence_lines = (Path(self.args.source_dir) / "LICENSE").read_text().splitlines()
            holder = next(line for line in licence_lines if line.startswith("Copyright"))
            self.assertEqual(files["Copyright"], holder.removeprefix("Copyright (c) "))
            # The MIT licence, which Debian calls Expat, word for word.
            licence = next(paragraph for paragraph in paragraphs[1:]
                           if paragraph.get("License", "").startswith("Expat\n"))
            self.assertTrue(files["License"].startswith("Expat"))
            permission = licence_lines[licence_lines.index(holder) + 1:]
            body = [line for line in licence["License"].splitlines()[1:] if line != "."]
            self.assertEqual(licence_text(body), licence_text(permission))

        changelog = prefix / layout.changelog
        with self.subTest("Debian changelog of this version"):
            check_gzip_as_debian_wants(self, changelog)
            parsed = run("dpkg-parsechangelog", "-l", "-",
                         input=gzip.decompress(changelog.read_bytes()).decode("utf-8")).stdout
            fields = dep5_paragraphs(parsed)[0]
            self.assertEqual(fields["Source"], layout.name)
            self.assertEqual(fields["Version"], layout.version)
            day = run("date", "-u", "-d", fields["Date"], "+%Y-%m-%d").stdout.strip()
            self.assertEqual(day, layout.release_date)
