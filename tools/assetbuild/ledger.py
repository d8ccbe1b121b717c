"""What the build remembers from one run to the next."""

import functools
import json
import os

from .files import fingerprint, write_whole


class Ledger:
    """A record for each source that built well, and the names of all files ever written.

    A record holds `inputs` (path: fingerprint), `outputs`, `shared` (the outputs that others may
    make too), `provides` (names that lie inside an output) and `needs`.
    """

    def __init__(self, out):
        self.out = out
        self.path = out.with_name(out.name + ".ledger")
        self.fingerprint = functools.cache(fingerprint)
        try:
            stored = json.loads(self.path.read_bytes())
            self.records, self.written = stored["records"], set(stored["written"])
        except (OSError, ValueError, KeyError):
            self.records, self.written = {}, set()

    def save(self):
        stored = {"records": self.records, "written": sorted(self.written)}
        write_whole(self.path, json.dumps(stored).encode())

    def is_current(self, source):
        """Whether nothing the source read has changed and all that it made is still there."""
        record = self.records.get(source)
        return (record is not None
                and all(self.fingerprint(path) == was for path, was in record["inputs"].items())
                and all(os.path.exists(f"{self.out}/{name}") for name in record["outputs"]))

    def store(self, source, record, files):
        """Writes a source's files. Until the last is written, the source counts as unbuilt."""
        self.records.pop(source, None)
        self.written.update(files)
        self.save()
        for name, data in files.items():
            path = self.out / name
            if not path.exists() or path.read_bytes() != data:
                write_whole(path, data)
        self.records[source] = record

    def remove_stale(self):
        """Deletes the files that no source makes any more."""
        made = {name for record in self.records.values() for name in record["outputs"]}
        for name in self.written - made:
            (self.out / name).unlink(missing_ok=True)
        self.written = made
