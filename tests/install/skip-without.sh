#!/bin/sh
# Runs a command of an optional tool, or skips the test (status 77) with a message naming the
# Debian package that brings the tool, so a missing tool never passes silently.
# usage: skip-without.sh TOOL DEBIAN-PACKAGE COMMAND [ARGUMENT...]
set -eu
tool=$1 package=$2
shift 2
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (Debian package $package)"
    exit 77
fi
exec "$@"
