"""Copies the game's fonts from the system's font packages."""

import shutil
import sys
from pathlib import Path

SYSTEM_FONTS = Path("/usr/share/fonts/truetype")
FONTS = {
    "regular.ttf": "lato/Lato-Semibold.ttf",
    "bold.ttf": "lato/Lato-Black.ttf",
    "fallback.ttf": "wqy/wqy-microhei.ttc",
}

if __name__ == "__main__":
    folder = Path(sys.argv[1]) / "fonts"
    folder.mkdir(parents=True, exist_ok=True)
    for name, source in FONTS.items():
        shutil.copyfile(SYSTEM_FONTS / source, folder / name)
