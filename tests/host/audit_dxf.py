#!/usr/bin/python3
"""Reads a DXF file with ezdxf, fails if its audit finds anything, and prints each layer's entity count."""
import collections
import sys

import ezdxf

document = ezdxf.readfile(sys.argv[1])
audit = document.audit()
for finding in audit.errors + audit.fixes:
    sys.exit(finding.message)
for layer, count in collections.Counter(entity.dxf.layer for entity in document.modelspace()).items():
    print(f"{layer} = {count}")
