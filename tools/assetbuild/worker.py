"""Runs each source in a process of its own, and notes every file of the project that they read."""

import importlib
import multiprocessing
import multiprocessing.connection
import os
import signal
import sys
import traceback
from pathlib import Path, PurePosixPath

from .files import fingerprint

BUILD_CODE = str(Path(__file__).parent)


def run_all(root, sources, jobs):
    """Yields (source, result) as each finishes: (record, files), or the reason it failed."""
    context = multiprocessing.get_context("fork")
    waiting, running = list(sources), {}
    try:
        while waiting or running:
            while waiting and len(running) < jobs:
                source = waiting.pop(0)
                receiver, sender = context.Pipe(duplex=False)
                process = context.Process(target=_report, args=(root, source, sender))
                process.start()
                sender.close()
                running[receiver] = source, process
            for receiver in multiprocessing.connection.wait(running):
                try:
                    result = receiver.recv()
                except EOFError:
                    result = "its process died"
                source, process = running.pop(receiver)
                process.join()
                yield source, result
    finally:
        for _, process in running.values():
            process.terminate()


def _report(root, source, sender):
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    try:
        sender.send(_run(root, source))
    except Exception as error:
        sender.send(_explain(error, root))


def _run(root, source):
    inputs = _watch_reads(str(root.parent))
    sys.path.insert(0, str(root))
    module = importlib.import_module(source.removesuffix(".py").replace("/", "."))
    files, shared, provides, needs = {}, set(), set(), set()
    for asset in _with_included(module.assets()):
        for name, data in asset.files().items():
            if PurePosixPath(name).is_absolute() or ".." in PurePosixPath(name).parts:
                raise ValueError(f"{name} lies outside the assets")
            if not isinstance(data, bytes):
                raise TypeError(f"the content of {name} is not bytes")
            if files.get(name, data) != data:
                raise ValueError(f"{name} is made twice")
            files[name] = data
            if getattr(asset, "shared", False):
                shared.add(name)
        provides.update(getattr(asset, "provides", ()))
        needs.update(getattr(asset, "needs", ()))
    for loaded in list(sys.modules.values()):
        path = getattr(loaded, "__file__", None) or ""
        if path.startswith((f"{root.parent}/", BUILD_CODE)) and path not in inputs:
            inputs[path] = fingerprint(path)
    record = {"inputs": dict(inputs), "outputs": sorted(files), "shared": sorted(shared),
              "provides": sorted(provides), "needs": sorted(needs)}
    return record, files


def _with_included(assets):
    for asset in assets:
        yield asset
        yield from _with_included(getattr(asset, "includes", ()))


def _watch_reads(root):
    """Returns a dict that gains the fingerprint of whatever is read under `root` from now on.

    It is taken before the read, so an edit made while the build runs is seen by the next one.
    """
    inputs = {}

    def note(event, arguments):
        if event not in ("open", "os.listdir", "os.scandir"):
            return
        if not isinstance(arguments[0], (str, os.PathLike)):
            return
        # An import lists the folders it searches, but does not depend on their other files.
        if event != "open" and "importlib" in sys._getframe(1).f_code.co_filename:
            return
        path = os.path.abspath(arguments[0])
        if path.startswith(root + "/") and "__pycache__" not in path and path not in inputs:
            inputs[path] = None
            inputs[path] = fingerprint(path)

    sys.addaudithook(note)
    return inputs


def _explain(error, root):
    """The error, followed by the lines of the sources that led to it."""
    frames = [frame for frame in traceback.extract_tb(error.__traceback__)
              if frame.filename.startswith(f"{root}/")]
    return "".join([f"{type(error).__name__}: {error}\n", *traceback.format_list(frames)]).rstrip()
