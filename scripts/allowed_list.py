"""The allowed list a code check reads (scripts/check-typed-reads.sh,
scripts/check-sql-whole-units.sh): one entry a line,
'path | the code it names | why', blank lines and '#' lines left out.

An entry holds for one place of its file: the line of that file whose hits
it names. A file where what it names stands on more lines than there are
entries for it (an allowed line copied elsewhere in the file) has every
one of those lines' hits counted, for the check cannot tell which line the
entry meant; an entry that names no hit fails the check."""
import re
import sys


def Whole_Line(code):
    """A line's code as an entry names it: blanks around it dropped, a run of blanks one blank."""
    return re.sub(r'\s+', ' ', code).strip()


def Read_Allowed(allow_file, names):
    """The entries of ALLOW_FILE (none when there is no such file), each
    unused so far; NAMES says what an entry's middle field holds, for the
    message that refuses a malformed one."""
    entries = []
    try:
        f = open(allow_file, encoding='utf-8')
    except FileNotFoundError:
        return entries
    with f:
        for n, line in enumerate(f, 1):
            if not line.strip() or line.lstrip().startswith('#'):
                continue
            # The code may hold ' | ' itself: the path is the first field and
            # the reason the last.
            head, _, why = line.rstrip('\n').rpartition(' | ')
            path, _, code = head.partition(' | ')
            parts = [path.strip(), Whole_Line(code), why.strip()]
            if not all(parts):
                sys.exit(f"{allow_file}:{n}: an entry is 'path | {names} | why'")
            entries.append({'path': parts[0], 'code': parts[1], 'why': parts[2], 'line': n, 'used': False})
    return entries


def Sort_Out(allowed, hits, checked, allow_file, what):
    """The hits no entry lets stand, and the messages of the entries that
    fail. HITS are (path, line, names, ...): NAMES the texts an entry may
    name the hit by (its line's code, and for some checks its expression).
    CHECKED tells whether a path was checked (an entry of a file not checked
    is not judged); WHAT names a hit in the messages ("hit", "use")."""
    entries = {}
    for a in allowed:
        entries.setdefault((a['path'], a['code']), []).append(a)
    places = {}
    for h in hits:
        for name in set(h[2]):
            if (h[0], name) in entries:
                places.setdefault((h[0], name), set()).add(h[1])
    excused, messages = set(), []
    for (path, code), named in entries.items():
        lines = sorted(places.get((path, code), ()))
        for a in named[:len(lines)]:
            a['used'] = True
        if len(lines) > len(named):
            at = ', '.join(map(str, lines))
            messages.append(f"{allow_file}:{named[0]['line']}: names {len(named)} place(s) of {path} and finds "
                            f"it at lines {at}: {code}")
        else:
            excused |= {(path, line, code) for line in lines}
    kept = [h for h in hits if not any((h[0], h[1], name) in excused for name in h[2])]
    for a in allowed:
        if checked(a['path']) and not a['used']:
            messages.append(f"{allow_file}:{a['line']}: no such {what} any more in {a['path']}: {a['code']}")
    return kept, messages
