"""What an installed Amberdoor consists of, and checks on an installed tree
that both the install check and the Debian package check make."""

import configparser
import re
import xml.etree.ElementTree as ET
from pathlib import Path

APP_ID = "org.example.Amberdoor"
BINARY = "amberdoor"

# Every file that an install puts under its prefix, and nothing else.
EXPECTED_FILES = {
    f"bin/{BINARY}",
    f"share/applications/{APP_ID}.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
}

# Where each installed file comes from in the source tree.
SOURCES = {
    f"share/applications/{APP_ID}.desktop": f"packaging/{APP_ID}.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml": f"packaging/{APP_ID}.metainfo.xml",
    f"share/icons/hicolor/scalable/apps/{APP_ID}.svg": "assets/pictures/heart.svg",
}

ELF_MAGIC = b"\x7fELF"


def files_under(root):
    """Relative paths of the files (and links) below root."""
    root = Path(root)
    return {str(path.relative_to(root)) for path in root.rglob("*") if not path.is_dir()}


def read_desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def version_key(version):
    return [int(part) if part.isdigit() else part for part in re.split(r"[.\-+~]", version)]


class InstalledTreeChecks:
    """Mixed into a unittest.TestCase whose `prefix` is an installed prefix
    (…/usr) and `source_dir` the source tree."""

    def check_installed_tree(self, version):
        prefix = Path(self.prefix)

        with self.subTest("binary"):
            binary = prefix / "bin" / BINARY
            self.assertTrue(binary.is_file(), binary)
            self.assertTrue(binary.stat().st_mode & 0o111, f"{binary} is not executable")
            with open(binary, "rb") as stream:
                self.assertEqual(stream.read(4), ELF_MAGIC, f"{binary} is not an ELF program")

        with self.subTest("data files are the project's own, unchanged"):
            for installed, source in SOURCES.items():
                self.assertEqual((prefix / installed).read_bytes(),
                                 (Path(self.source_dir) / source).read_bytes(),
                                 f"{installed} differs from {source}")
                if installed.endswith(".svg"):
                    self.assertEqual(ET.parse(prefix / installed).getroot().tag,
                                     "{http://www.w3.org/2000/svg}svg")

        entry = read_desktop_entry(prefix / "share/applications" / f"{APP_ID}.desktop")
        with self.subTest("desktop entry starts the installed program with its icon"):
            self.assertEqual(entry["Type"], "Application")
            command = entry["Exec"].split()[0]
            self.assertEqual(command, BINARY, "Exec must name the program found on PATH")
            self.assertTrue((prefix / "bin" / command).is_file())
            self.assertEqual(entry["Icon"], APP_ID)
            self.assertTrue((prefix / "share/icons/hicolor/scalable/apps"
                             / f"{entry['Icon']}.svg").is_file())
            self.assertEqual(entry["Terminal"], "false")

        with self.subTest("desktop entry matches the program's windows"):
            # X11 desktops match windows to the entry by WM_CLASS, which Qt
            # takes from the application name; Wayland ones by the app id,
            # the desktop file name the program declares.
            main_cpp = (Path(self.source_dir) / "main.cpp").read_text()
            names = re.findall(r'setApplicationName\(\s*QStringLiteral\("([^"]+)"\)', main_cpp)
            self.assertEqual(names, [entry["StartupWMClass"]])
            ids = re.findall(r'setDesktopFileName\(\s*QStringLiteral\("([^"]+)"\)', main_cpp)
            self.assertEqual(ids, [APP_ID])

        metainfo = ET.parse(prefix / "share/metainfo" / f"{APP_ID}.metainfo.xml").getroot()
        with self.subTest("metainfo names the desktop entry, the program and this version"):
            self.assertEqual(metainfo.tag, "component")
            self.assertEqual(metainfo.get("type"), "desktop-application")
            self.assertEqual(metainfo.findtext("id"), APP_ID)
            launchables = [(node.get("type"), node.text) for node in metainfo.findall("launchable")]
            self.assertIn(("desktop-id", f"{APP_ID}.desktop"), launchables)
            self.assertEqual([node.text for node in metainfo.findall("provides/binary")], [BINARY])
            self.assertEqual(metainfo.findtext("metadata_license"), "CC0-1.0")
            self.assertEqual(metainfo.findtext("project_license"), "MIT")
            releases = [node.get("version") for node in metainfo.findall("releases/release")]
            self.assertTrue(releases, "the metainfo lists no release")
            self.assertEqual(max(releases, key=version_key), version,
                             "the newest release in the metainfo is not the project's version")

        with self.subTest("every address is on example.org"):
            text = (prefix / "share/metainfo" / f"{APP_ID}.metainfo.xml").read_text()
            hosts = re.findall(r"(?:https?://|mailto:|@)([A-Za-z0-9.-]+)", text)
            hosts += [node.text.split("@")[-1] for node in metainfo.iter("update_contact")]
            self.assertTrue(hosts)
            for host in hosts:
                self.assertRegex(host.lower(), r"^(?:[a-z0-9-]+\.)*example\.org$")
