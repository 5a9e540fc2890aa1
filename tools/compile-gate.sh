#!/usr/bin/env bash
# A compiler launcher that lets at most THC_COMPILE_SLOTS compilers (default:
# three quarters of the cores) run at once on this machine, whichever build
# folders they come from, so several builds side by side do not exhaust memory.
slots=${THC_COMPILE_SLOTS:-$(( $(nproc) * 3 / 4 ))}
[ "$slots" -lt 2 ] && slots=2
dir=/tmp/thc-compile-slots
mkdir -p "$dir"
while :; do
  for ((i = 1; i <= slots; i++)); do
    exec {fd}>"$dir/$i"
    if flock -n "$fd"; then
      "$@"            # the compiler inherits the locked descriptor
      exit $?
    fi
    exec {fd}>&-
  done
  sleep 0.2
done
