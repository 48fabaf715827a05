"""`cmake --install` from the build folder: the program, its desktop entry,
metainfo and icon land under the prefix where desktop environments look for
them, staged with DESTDIR as a distribution package does it, or straight
into a prefix of one's own."""

import argparse
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from installed_files import BINARY, EXPECTED_FILES, InstalledTreeChecks, files_under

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
        cls.source_dir = ARGS.source_dir

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_installs_exactly_the_expected_files_below_the_prefix(self):
        self.assertEqual(files_under(self.root), {f"usr/{path}" for path in EXPECTED_FILES})

    def test_installed_files_are_complete_and_agree(self):
        self.check_installed_tree(ARGS.version)

    def test_installed_program_finds_its_libraries_without_the_build_folder(self):
        binary = self.prefix / "bin" / BINARY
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
        self.assertEqual((self.prefix / "bin" / BINARY).read_bytes(), built.read_bytes())


class OwnPrefix(unittest.TestCase):
    """cmake --install <build> --prefix <somewhere of one's own>"""

    def test_everything_goes_below_the_given_prefix(self):
        with tempfile.TemporaryDirectory(prefix="amberdoor-prefix-") as scratch:
            prefix = Path(scratch) / "opt" / "amberdoor"
            cmake_install(prefix)
            self.assertEqual(files_under(scratch), {f"opt/amberdoor/{path}" for path in EXPECTED_FILES})
            installed = prefix / "bin" / BINARY
            self.assertEqual(installed.read_bytes()[:4], b"\x7fELF")
            self.assertTrue(os.access(installed, os.X_OK))


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--cmake", default="cmake")
    ARGS, rest = parser.parse_known_args()
    if not Path(ARGS.binary).is_file():
        sys.exit(f"{ARGS.binary} is not built")
    unittest.main(argv=[sys.argv[0], "-v"] + rest)


if __name__ == "__main__":
    main()
