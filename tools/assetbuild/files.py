"""Reading and writing files so that an interrupted build leaves none half made."""

import hashlib
import os


def write_whole(path, data):
    """Replaces `path` in one step."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    try:
        partial.write_bytes(data)
        partial.replace(path)
    finally:
        partial.unlink(missing_ok=True)


def fingerprint(path):
    """A digest of a file's content or a folder's listing; None if there is neither."""
    try:
        if os.path.isdir(path):
            content = "\n".join(sorted(set(os.listdir(path)) - {"__pycache__"})).encode()
        else:
            with open(path, "rb") as file:
                content = file.read()
    except OSError:
        return None
    return hashlib.sha1(content).hexdigest()
