"""One run of the asset build: find the sources, run the changed ones, check the whole."""

import fcntl
import re
import sys

from .ledger import Ledger
from .worker import run_all

DEFINES_ASSETS = re.compile(rb"^def assets\(", re.MULTILINE)


def build(root, out, jobs, filters=()):
    """Brings `out` up to date with the sources under `root`. Returns the problems found."""
    out.mkdir(parents=True, exist_ok=True)
    with open(out.with_name(out.name + ".lock"), "w") as lock:
        fcntl.lockf(lock, fcntl.LOCK_EX)
        ledger = Ledger(out)
        try:
            problems = _update(ledger, root, jobs, filters)
        finally:
            ledger.save()
    return [f"{root.name}/{source}: {reason}" for source, reason in sorted(problems)]


def _update(ledger, root, jobs, filters):
    sources = _find_sources(root)
    chosen = [source for source in sources
              if not filters or any(text in f"{root.name}/{source}" for text in filters)]
    if filters and not chosen:
        return [(" ".join(filters), "no such source")]
    ledger.records = {source: ledger.records[source] for source in sources
                      if ledger.is_current(source)}
    changed = [source for source in chosen if source not in ledger.records]

    problems = []
    for done, (source, result) in enumerate(run_all(root, changed, jobs), start=1):
        _show_progress(done, len(changed), source)
        if isinstance(result, str):
            problems.append((source, result))
        else:
            ledger.store(source, *result)

    problems += _made_twice(ledger.records)
    # While a source is unbuilt, nobody knows which files are its own.
    if len(ledger.records) == len(sources):
        ledger.remove_stale()
        problems += _unmet_needs(ledger.records)
    return problems


def _find_sources(root):
    return sorted(str(path.relative_to(root)) for path in root.rglob("*.py")
                  if DEFINES_ASSETS.search(path.read_bytes()))


def _show_progress(done, total, source):
    line = f"[{done}/{total}] assets: {source}"
    if sys.stdout.isatty():
        print(f"\r\033[K{line}", end="\n" if done == total else "", flush=True)
    else:
        print(line, flush=True)


def _made_twice(records):
    """Finds names with two makers, and forgets both: the file on disk may be either's."""
    makers, problems, clashing = {}, [], set()
    for source, record in sorted(records.items()):
        for name in set(record["outputs"]) - set(record["shared"]):
            first = makers.setdefault(name, source)
            if first != source:
                problems.append((source, f"{name} is also made by {first}"))
                clashing |= {first, source}
    for source in clashing:
        del records[source]
    return problems


def _unmet_needs(records):
    made = {name for record in records.values() for name in record["outputs"] + record["provides"]}
    return [(source, f"needs {name}, which no source makes")
            for source, record in records.items() for name in record["needs"] if name not in made]
