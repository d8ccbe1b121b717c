"""SVG to PNG, through a cache in the user's cache folder that every checkout shares."""

import contextlib
import functools
import hashlib
import os
import shutil
import subprocess
from pathlib import Path

from .files import write_whole

FONT = Path("/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf")
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "pebblyflash/pictures"


def rasterise(svg):
    """The PNG file of an SVG document."""
    cached = CACHE / f"{hashlib.sha1((_tool_versions() + svg).encode()).hexdigest()}.png"
    with contextlib.suppress(OSError):
        return cached.read_bytes()
    result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise ValueError(f"bad SVG: {result.stderr.decode().strip()}")
    with contextlib.suppress(OSError):
        write_whole(cached, result.stdout)
    return result.stdout


@functools.cache
def _tool_versions():
    program = shutil.which("rsvg-convert")
    if not program:
        raise FileNotFoundError("rsvg-convert is not installed (package librsvg2-bin)")
    return f"{os.stat(program).st_mtime} {FONT.stat().st_mtime}"
