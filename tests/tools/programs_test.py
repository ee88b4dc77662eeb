"""The programs as a player or a script meets them: exit codes and one-line messages."""
import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest

BUILD = pathlib.Path(sys.argv.pop(1)).resolve()


class ProgramsTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))

    def run_program(self, name, *arguments, script=""):
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        environment.update({f"XDG_{kind}": str(self.folder) for kind in ("DATA_HOME", "CONFIG_HOME", "RUNTIME_DIR")})
        return subprocess.run([BUILD / name, *arguments], input=script, env=environment, cwd=self.folder,
                              capture_output=True, text=True, timeout=300)

    def test_the_game_says_in_one_line_why_it_cannot_start(self):
        (self.folder / "broken.json").write_text("{")
        for arguments, reason in [([], "no display"), (["--size", "12"], "window size"),
                                  (["--settings", "broken.json"], "not valid"),
                                  (["--settings", "absent.json"], "cannot read")]:
            with self.subTest(reason):
                result = self.run_program("zarventhal", *arguments)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"\Azarventhal: .*{reason}.*\n\Z")

    def test_the_driver_relaunches_and_takes_pictures(self):
        result = self.run_program("zarventhal-drive", "--portrait", "-",
                                  script="# a comment\nwait 100\nrelaunch\nshot a.png\nstats\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"live_objects \d+\ntextures \d+\ndraw_calls \d+")
        self.assertEqual(struct.unpack(">II", (self.folder / "a.png").read_bytes()[16:24]), (640, 960))

    def test_the_driver_names_the_line_that_failed(self):
        for line in ["fly", "wait soon", "tap-at 1", "back twice", "fault storm", "answer Era.getEraInfos {",
                     "expect-call Train.buy"]:
            with self.subTest(line):
                result = self.run_program("zarventhal-drive", "-", script=f"wait 1\n\n{line}\n")
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"-:3: {line}: ", result.stderr)


unittest.main()
