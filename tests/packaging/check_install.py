"""`cmake --install` from the build folder: the program, its desktop entry,
metainfo, icons, manual page and Debian documents land under the prefix
where desktop environments, man and packagers look for them, staged with
DESTDIR as a distribution package does it, or straight into a prefix of
one's own."""

import argparse
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from installed_files import (InstalledTreeChecks, Layout, add_layout_arguments, files_under,
                             read_desktop_entry)

ARGS = None


def cmake_install(prefix, destdir=None):
    env = dict(os.environ)
    env.pop("DESTDIR", None)
    if destdir is not None:
        env["DESTDIR"] = str(destdir)
    done = subprocess.run([ARGS.cmake, "--install", ARGS.build_dir, "--prefix", str(prefix)],
                          env=env, capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError(f"cmake --install failed:\n{done.stdout}{done.stderr}")


class StagedInstall(unittest.TestCase, InstalledTreeChecks):
    """DESTDIR=<scratch> cmake --install <build> --prefix /usr"""

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="amberdoor-install-")
        cls.root = Path(cls.scratch.name)
        cmake_install("/usr", destdir=cls.root)
        cls.prefix = cls.root / "usr"
        cls.logical_prefix = "/usr"
        cls.layout = Layout(ARGS)
        cls.args = ARGS

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_installs_below_the_prefix_only(self):
        outside = {path for path in files_under(self.root) if not path.startswith("usr/")}
        self.assertFalse(outside)

    def test_installed_files_are_complete_and_agree(self):
        self.check_installed_tree()

    def test_installed_program_finds_its_libraries_without_the_build_folder(self):
        binary = self.prefix / self.layout.binary
        dynamic = subprocess.run(["readelf", "-d", str(binary)],
                                 capture_output=True, text=True, check=True).stdout
        build_dir = str(Path(ARGS.build_dir).resolve())
        self.assertNotIn(build_dir, dynamic, "the run path points into the build folder")
        self.assertNotIn("$ORIGIN", dynamic)
        linked = subprocess.run(["ldd", str(binary)], capture_output=True, text=True, check=True)
        self.assertNotIn("not found", linked.stdout)
        self.assertIn("libQt6Widgets", linked.stdout)

    def test_installed_program_is_the_one_just_built(self):
        built = Path(ARGS.binary)
        dynamic = subprocess.run(["readelf", "-d", str(built)],
                                 capture_output=True, text=True, check=True).stdout
        if "RPATH" in dynamic or "RUNPATH" in dynamic:
            self.skipTest("the install rewrites the run path of this build's program")
        self.assertEqual((self.prefix / self.layout.binary).read_bytes(), built.read_bytes())


class OwnPrefix(unittest.TestCase):
    """cmake --install <build> --prefix <somewhere of one's own>"""

    def test_everything_goes_below_the_given_prefix_and_starts_from_there(self):
        layout = Layout(ARGS)
        with tempfile.TemporaryDirectory(prefix="amberdoor-prefix-") as scratch:
            prefix = Path(scratch) / "opt" / "amberdoor"
            cmake_install(prefix)
            installed = files_under(scratch)
            self.assertFalse({path for path in installed if not path.startswith("opt/amberdoor/")})
            self.assertLessEqual({f"opt/amberdoor/{path}" for path in layout.required_files()},
                                 installed)
            entry = read_desktop_entry(prefix / layout.desktop_entry)
            self.assertEqual(entry["Exec"], str(prefix / layout.binary))
            self.assertTrue(os.access(entry["Exec"], os.X_OK))


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--cmake", default="cmake")
    add_layout_arguments(parser)
    ARGS, rest = parser.parse_known_args()
    if not Path(ARGS.binary).is_file():
        sys.exit(f"{ARGS.binary} is not built")
    unittest.main(argv=[sys.argv[0], "-v"] + rest)


if __name__ == "__main__":
    main()
