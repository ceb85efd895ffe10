#!/usr/bin/env bash
# The module exports its entry points and nothing else of the project: every other
# function of the component and of the static libraries it links stays inside it,
# so that a host's own functions of the same names never bind to the module's, nor
# the module's to the host's. Instantiations of the standard library's templates,
# which the library itself marks as visible, are left alone.
#
#   module_exports.sh MODULE
set -uo pipefail
module="${1:?usage: module_exports.sh MODULE}"
symbols="$(nm -D --defined-only "$module" | awk '{print $3}')" || {
  echo "FAIL cannot read the dynamic symbols of $module" >&2
  exit 1
}
failed=0
for entry in DllGetClassObject DllCanUnloadNow DllRegisterServer DllUnregisterServer PlatModuleResources; do
  grep -qx "$entry" <<<"$symbols" || { echo "FAIL entry point $entry is not exported" >&2; failed=1; }
done
# Mangled names in the standard library's namespaces (std::, __gnu_cxx::): _Z, the
# letters of a nested name, a vtable, a guard variable or a local, then St or
# 9__gnu_cxx; a project name has its length (a digit) there instead.
others="$(grep -vxE 'Dll(GetClassObject|CanUnloadNow|RegisterServer|UnregisterServer)|PlatModuleResources' <<<"$symbols" |
  grep -vE '^_Z[A-Z]*(St|9__gnu_cxx)' |
  grep -vxE '_init|_fini|_edata|_end|__bss_start' | c++filt)"
if [ -n "$others" ]; then
  echo "FAIL the module exports more than its entry points:" >&2
  head -20 <<<"$others" >&2
  failed=1
fi
[ "$failed" = 0 ] && echo "the module exports its 5 entry points and nothing else of the project"
exit "$failed"
