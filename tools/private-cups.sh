#!/usr/bin/env bash
# A CUPS daemon of our own for the printing tests: its own configuration, spool
# and socket in a folder, with one cups-pdf queue that writes into that folder.
# The system's CUPS daemon and its queues are never touched.
#
#   tools/private-cups.sh start DIR QUEUE   starts the daemon, adds QUEUE; prints
#                                           CUPS_SERVER=... and PDF_DIR=... lines
#   tools/private-cups.sh stop DIR          stops it and removes what it added
#
# Exit 0 on success; 3 when cupsd or the cups-pdf backend is not installed,
# 4 when the daemon does not come up (the message says why).
set -euo pipefail

die() { echo "private-cups: $2" >&2; exit "$1"; }

cmd=${1:-}
dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || die 2 "usage: $0 start DIR QUEUE | stop DIR"

CUPSD=$(command -v cupsd || echo /usr/sbin/cupsd)
LPADMIN=$(command -v lpadmin || echo /usr/sbin/lpadmin)
BACKEND=/usr/lib/cups/backend/cups-pdf
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

stop() {
  if [ -f "$dir/cupsd.pid" ]; then
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$dir/cupsd.pid"
  fi
  # cups-pdf reads the settings of a queue only from its fixed folder; the file
  # named for our queue is ours alone.
  if [ -f "$dir/queue" ]; then
    rm -f "/etc/cups/cups-pdf-$(cat "$dir/queue").conf"
    rm -f "$dir/queue"
  fi
}

if [ "$cmd" = stop ]; then
  stop
  exit 0
fi
[ "$cmd" = start ] || die 2 "unknown command $cmd"
queue=${3:-}
[ -n "$queue" ] || die 2 "start needs a queue name"

[ -x "$CUPSD" ] || die 3 "cupsd is not installed (Debian package cups)"
[ -x "$LPADMIN" ] || die 3 "lpadmin is not installed (Debian package cups-client)"
[ -e "$BACKEND" ] && [ -f "$PPD" ] || die 3 "the cups-pdf backend is not installed (printer-driver-cups-pdf)"
[ "$(id -u)" -eq 0 ] || die 3 "the cups-pdf backend runs only for a daemon started as root"
[ -d /etc/cups ] && [ -w /etc/cups ] || die 3 "/etc/cups is not writable"

mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
mkdir -p "$dir"/{etc,spool,tmp,cache,state,log,pdf,pdf-spool}
# Filters run as the daemon's user lp: they must reach the folders.
chmod 755 "$dir" "$dir"/etc "$dir"/cache "$dir"/state "$dir"/log
chmod 1777 "$dir"/tmp "$dir"/pdf "$dir"/pdf-spool
socket="$dir/cups.sock"

cat > "$dir/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
MaxLogSize 0
WebInterface No
Browsing No
DefaultAuthType None
DefaultShared No
# Job attributes are written to the spool at once, where tests read them.
DirtyCleanInterval 0
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
SystemGroup root
CONF
cat > "/etc/cups/cups-pdf-$queue.conf" <<CONF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/pdf-spool
Log $dir/log
UserUMask 0000
Grp root
CONF
echo "$queue" > "$dir/queue"

"$CUPSD" -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
echo $! > "$dir/cupsd.pid"

for _ in $(seq 100); do
  [ -S "$socket" ] && break
  kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$socket" ]; then
  msg=$(cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tail -5)
  stop
  die 4 "cupsd did not start: $msg"
fi

export CUPS_SERVER="$socket"
if ! "$LPADMIN" -h "$socket" -p "$queue" -E -v "cups-pdf:/$queue" -P "$PPD" 2>"$dir/log/lpadmin.err"; then
  msg=$(cat "$dir/log/lpadmin.err")
  stop
  die 4 "lpadmin could not add the queue: $msg"
fi
# The PDF comes back through PostScript: cairo keeps the text searchable
# (with other renderers it becomes glyph pictures).
"$LPADMIN" -h "$socket" -p "$queue" -o pdftops-renderer-default=pdftocairo 2>>"$dir/log/lpadmin.err" || true
echo "CUPS_SERVER=$socket"
echo "PDF_DIR=$dir/pdf"
