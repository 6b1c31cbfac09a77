"""Firefox's own record of its windows and tabs (the session store it keeps up to date
while it runs), for a window system whose windows a test cannot list: one line a window,
each tab's site number in order ("-" for a page that is not one of the sites).

usage: session_tabs.py PROFILE_DIR   (prints nothing while there is no record yet)"""

import json
import pathlib
import re
import sys

import lz4.block

record = pathlib.Path(sys.argv[1]) / "sessionstore-backups" / "recovery.jsonlz4"
try:
    data = record.read_bytes()
except FileNotFoundError:
    sys.exit(0)
# Mozilla's lz4 file: a magic of its own, then an lz4 block led by its decompressed size.
if not data.startswith(b"mozLz40\0"):
    sys.exit(f"{record} is not a session record")
session = json.loads(lz4.block.decompress(data[8:]))
for window in session.get("windows", []):
    tabs = []
    for tab in window.get("tabs", []):
        entries = tab.get("entries") or [{}]
        url = entries[tab.get("index", len(entries)) - 1].get("url", "")
        site = re.search(r"^http://127\.0\.0\.1:\d+/(\d\d)\?", url)
        tabs.append(site.group(1) if site else "-")
    print(" ".join(tabs))
