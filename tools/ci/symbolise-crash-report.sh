#!/usr/bin/env bash
# Prints the crash reports the program wrote to a log ("Tessorin crashed: ..."), each frame
# with its function and source line where the binary's debug information has them:
# the report itself gives only each library and the offset into it.
#   symbolise-crash-report.sh LOG
set -uo pipefail
log=${1:?usage: symbolise-crash-report.sh LOG}
command -v addr2line >/dev/null || { sed -n '/^Tessorin crashed:/,/^End of the crash report/p' "$log"; exit 0; }
sed -n '/^Tessorin crashed:/,/^End of the crash report/p' "$log" | while IFS= read -r line; do
    # binary(symbol+0xoffset)[address] or binary(+0xoffset)[address]
    if [[ $line =~ ^([^\(]+)\(([^+\)]*)\+(0x[0-9a-f]+)\)\[ ]]; then
        binary=${BASH_REMATCH[1]} symbol=${BASH_REMATCH[2]} offset=${BASH_REMATCH[3]}
        if [[ -z $symbol ]]; then
            echo "  $(addr2line -f -C -i -p -e "$binary" "$offset" 2>/dev/null | head -1) [$binary]"
        else
            echo "  $(c++filt "$symbol" 2>/dev/null || echo "$symbol")+$offset [$binary]"
        fi
    else
        echo "$line"
    fi
done
