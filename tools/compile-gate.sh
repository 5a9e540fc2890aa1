#!/usr/bin/env bash
# A compiler launcher that lets at most THC_COMPILE_SLOTS compilers (default:
# three quarters of the cores) run at once on this machine, whichever build
# folders they come from, so several builds side by side do not exhaust memory.
# A compiler that finds every slot taken waits on one of them, asleep.
slots=${THC_COMPILE_SLOTS:-$(( $(nproc) * 3 / 4 ))}
[ "$slots" -lt 2 ] && slots=2
dir=/tmp/thc-compile-slots
mkdir -p "$dir"
for ((i = 1; i <= slots; i++)); do
  exec {fd}>"$dir/$i"
  if flock -n "$fd"; then
    "$@"            # the compiler inherits the locked descriptor
    exit $?
  fi
  exec {fd}>&-
done
exec {fd}>"$dir/$(( RANDOM % slots + 1 ))"
flock "$fd"
"$@"
exit $?
