"""Copies the pictures that icons.txt lists from the icon set."""

import os
import sys
from pathlib import Path

ICON_SIZE = 128


def main(output: Path):
    icon_set = Path(os.environ["ICON_SET_DIR"])
    listing = Path(__file__).parent.parent / "icons.txt"
    for number, line in enumerate(listing.read_text().splitlines(), 1):
        fields = line.partition("#")[0].split()
        if not fields:
            continue
        source = icon_set / f"{fields[-1]}.svg"
        if len(fields) != 2 or not source.exists():
            sys.exit(f"{listing.name}:{number}: no such icon: {line}")
        target = (output / fields[0]).with_suffix(".svg")
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(source.read_text().replace("<svg ", f'<svg width="{ICON_SIZE}" height="{ICON_SIZE}" ', 1))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
