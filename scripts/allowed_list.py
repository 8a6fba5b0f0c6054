"""The allowed list a code check reads (scripts/check-typed-reads.sh,
scripts/check-sql-whole-units.sh): one entry a line,
'path | the code it names | why', blank lines and '#' lines left out."""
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
