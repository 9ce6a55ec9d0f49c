#!/bin/sh
# Starts Zephyrane in the user's own runtime folder under the XDG data home, where the
# program finds its data in its working folder: the settings database there is the user's,
# copied from the installed factory one on the first start and kept from then on (also over
# upgrades); the read-only files are links into the installed folder, so an upgrade's new
# texts take effect at the next start.
set -eu
installed=$(cd -- "$(dirname -- "$(readlink -f -- "$0")")/../lib/zephyrane" && pwd)
# As the XDG rules say, a data home that is not an absolute path is ignored.
case ${XDG_DATA_HOME:-} in
    /*) data_home=$XDG_DATA_HOME ;;
    *) case ${HOME:-} in
           /*) data_home=$HOME/.local/share ;;
           *) echo "zephyrane: HOME is not set to a folder, so there is none of your own" >&2
              exit 1 ;;
       esac ;;
esac
runtime=$data_home/zephyrane
mkdir -p -- "$runtime/Data"
for file in Data/6.HTA Data/AWAR.MDB Data/Tanzil-notices.txt Wave.Wav; do
    ln -sfn -- "$installed/$file" "$runtime/$file"
done
settings=$runtime/Data/Quran.MDB
if [ ! -e "$settings" ]; then
    # Copied under a new name of its own (never through one that exists, which could be a
    # link to elsewhere), then linked into place, which fails when another start came first:
    # the settings file appears whole, once.
    copy=$(mktemp -- "$settings.XXXXXX")
    trap 'rm -f -- "$copy"' EXIT
    trap 'exit 1' HUP INT TERM
    cp -- "$installed/Data/Quran.MDB" "$copy"
    if ! ln -T -- "$copy" "$settings" 2>/dev/null && [ ! -e "$settings" ]; then
        mv -fT -- "$copy" "$settings"  # a file system without hard links
    fi
    rm -f -- "$copy"
fi
cd -- "$runtime"
exec "$installed/zephyrane" "$@"
