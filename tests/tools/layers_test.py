"""The layer check refuses an include that goes against the direction of the game's layers."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "tools" / "scripts" / "check-layers"
sys.argv.pop(1)


class LayersTest(unittest.TestCase):
    def check(self, source, included):
        """Runs the check on a tree of one source that includes one header."""
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "tools" / "scripts").mkdir(parents=True)
            shutil.copy(SCRIPT, root / "tools" / "scripts" / "check-layers")
            path = root / "src" / source
            path.parent.mkdir(parents=True)
            path.write_text(f'#include "{included}"\n')
            return subprocess.run([root / "tools" / "scripts" / "check-layers"], capture_output=True, text=True)

    def test_the_screens_and_what_composes_them_lie_above_the_managers_and_the_map(self):
        for source, included, allowed in [
                ("manager/train/TrainManager.cpp", "screens/base/Popup.h", False),
                ("manager/core/Core.h", "screens/overlay/AbstractGameOverlay.h", False),
                ("region/objects/City.cpp", "screens/city/CityDetail.h", False),
                ("region/Region2D.h", "tutorial/manager/TutorialCore.h", False),
                ("manager/comm/FriendManager.cpp", "shell/RouteTargets.h", False),
                ("screens/city/CityDetail.cpp", "shell/CoreRoutes.h", False),
                ("screens/city/CityDetail.cpp", "tutorial/TutorialCtrl.h", False),
                ("manager/train/TrainManager.cpp", "manager/interfaces/INotifier.h", True),
                ("region/objects/City.cpp", "manager/core/Core.h", True),
                ("screens/city/CityDetail.cpp", "region/objects/City.h", True),
                ("tutorial/TutorialCtrl.cpp", "screens/base/Popup.h", True),
                ("shell/RouteTargets.cpp", "screens/city/CityDetail.h", True)]:
            with self.subTest(source=source, included=included):
                result = self.check(source, included)
                self.assertEqual(result.returncode == 0, allowed, result.stderr)
                if not allowed:
                    self.assertIn(f"{source}:1:", result.stderr)


if __name__ == "__main__":
    unittest.main()
