#!/usr/bin/env bash
# Sets everything up on a Debian 12 machine and starts the catalogue.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
exec build/wenderal
