#!/usr/bin/env bash
# Runs a program under valgrind's memcheck: any memory error or definite leak makes it exit 99.
#   under-valgrind.sh LOG PROGRAM [ARGS...]
set -euo pipefail
log=$1
shift
exec valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
    --errors-for-leak-kinds=definite --show-leak-kinds=definite \
    --suppressions="$(dirname "$0")/toolkit.supp" --log-file="$log" "$@"
