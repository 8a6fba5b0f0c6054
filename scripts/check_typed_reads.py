"""Fails when a domain's forms, core or reports, or the shell's own programs
and the form kit (src/app), read a typed value themselves instead of
through the kind of the box or column that holds it (docs/TYPED_VALUES.md);
and when a database routine (src/server) reads a stored value or a
parameter by a conversion of its own instead of the data layer's typed
reads (a field's Paise(), Figure(), Lng(), Date(); a parameter's
Param_Paise, Param_Figure, Param_Whole, Param_Date), so that no amount
reaches a routine through a double; and wherever a double is taken from a
stored value or made into money.

    scripts/check-typed-reads.sh [--hits] [AREA...]

AREA is a domain, a folder of src/ (assets, banking, ...), app or server;
without one every area is checked. It prints the hits per area (--hits: every hit,
as file:line: what: code) and exits 1 when there is any, 0 when there is
none.

The rule, over src/<domain>/forms, src/<domain>/core, src/<domain>/reports
and the whole of src/app and src/server (comments and string literals left
out; the platform layer, src/platform, keeps the grid's own lenient
readers and the data layer's typed reads):

 - a reader that turns text into a number or a date is a hit wherever it
   stands: Leading_Number, Leading_Plain_Number, Leading_Paise, LeadingPaise,
   Parse_Number, ValueMatrix (and the grid's Grid_Cell::Value), toDate(...)
   with arguments (QLocale's), QDate::fromString, QDateTime::fromString and
   the C library's (std::stod, strtol, atoi, ...);
 - a conversion of a value, .toDouble(), .toReal(), .toInt(), .toLongLong(),
   .toLong(), .toFloat(), .toUInt(), .toULong(), .toULongLong(), .toShort(),
   .toUShort() and .toDate(), is a hit unless it is applied straight to the
   result of a call that hands back data the program set itself, not text a
   user typed: Tag(...), ColData(...), RowData(...), data(...),
   itemData(...), currentData(...), Value(...), property(...), a grid
   cell's Cell(Grid_Cell::...) setting other than Text, Display_Text and
   Value, and a pick list's Get_Column...(...) (a row of the list's query).
   Anything else is a hit: a variable (what it holds cannot be told here),
   a box's text(), a cell's TextMatrix(), EditText(), a QVariant made from
   text, a field's text (a field's own typed reads, Lng() and Paise(), are
   the way to read a record);
 - a Shown_* reader (Shown_Paise, Shown_Figure, Shown_Whole, Shown_Date)
   applied to a box's text(): such a reader takes "5,00" as 500.00, so a
   box is handed to it whole (Shown_Paise(box), platform/ui/Typed_Input.h),
   and that reader refuses, as the program's fault, a box a user can type
   into (one enabled, writable and not hidden), which is read by its kind.

So a form cannot go round the rule by reading a box's or a cell's text
into a variable first: the conversion of the variable is a hit. Typed text
is read by the kit's typed readers (Typed_Paise, Typed_Figure, Typed_Whole,
Typed_Doc_No, Typed_Date of platform/ui/Typed_Input.h); text the program
wrote itself (a hidden id cell, a total, a report's cell, a stored code) by
the Shown_* readers of platform/db/Shown_Text.h, whose names say so.

 - a double taken from a stored value or made into money, wherever it
   stands: a field's or a cell's .Dbl(), value<T>() and qvariant_cast<T>(...)
   of a floating T (double, float, qreal), ToPaise(...) (a double made
   into paise) and FromPaise(...); a stream's >> into a variable the file
   declares floating;
 - a floating value made from paise or a figure: a cast to a floating
   type (static_cast<double>(...), double(...), (double) ...) of an
   expression holding one, a floating variable given one (declared so, or
   later: d = ..., d += x.Paise()), either multiplied or divided by a
   floating number (p / 100.0, 0.01 * p, rs["N"].Lng() * 0.01), scaled by
   a power of two (std::ldexp), and a figure's own Value(). Paise or a
   figure is a call that hands one back (a field's Paise() or Figure(),
   Shown_Paise, Param_Figure, ...), a figure's .digits, a name of the file
   given one (a Figure, or an auto or whole number initialised from one),
   a name that says it holds paise (amountPaise, paise), and a field's
   Lng() (a whole number read back: paise summed in SQL). What the reader
   cannot see is a name given money in another file or through a call it
   cannot read, a member of an object (r.total += p), or a double made in
   another function and handed in.
   A quantity, a rate or an amount is read exactly (a field's Figure() or
   Paise(), a routine's Param_Figure or Param_Paise) and reckoned on its
   exact value (platform/db/Reckon.h); a double read only to be shown or to
   weigh what holds no amount is listed, with its reason.

A use that only shows a figure and stores nothing may stay, and in a
routine a conversion of a value the program itself made that holds no
amount (a run's supplementary number kept as its text): one line for it,
saying why, in scripts/typed-reads-allowed.txt,

    src/AREA/.../FILE.cpp | the code of its line | why it only shows

The code is the hit's whole line as it stands, comments left out and
blanks between words taken as one, so that an entry lets that line stand
and nothing else: a second conversion written onto an allowed line is a
hit, and the entry no longer matching fails the check. An entry holds for
its file and one place in it: the same line copied elsewhere (in its file
or another) is a hit, and in its own file every copy is, for the check
cannot tell which one the entry meant. An entry that matches no hit fails
the check, so the list stays as short as the uses it names. It checks the code's conventions only; it counts no tests
(tests/scripts/check_typed_reads_test.sh tests it).
"""
import os
import re
import sys

sys.dont_write_bytecode = True
from allowed_list import Whole_Line, Read_Allowed, Sort_Out
from cpp_text import Blank

# The tree is the one this script is in.
os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))

args = [a for a in sys.argv[1:]]
show_hits = '--hits' in args
areas = [a for a in args if not a.startswith('--')]
DOMAIN_PARTS = ('forms', 'core', 'reports')
# Each area and the folders it checks: a domain's parts, and the shell's
# programs with the form kit as one area of their own.
all_areas = {d: [os.path.join('src', d, s) for s in DOMAIN_PARTS]
             for d in sorted(os.listdir('src')) if d not in ('app', 'server')
             and os.path.isdir(os.path.join('src', d))
             and any(os.path.isdir(os.path.join('src', d, s)) for s in DOMAIN_PARTS)}
# The shell's programs with the form kit, and the database routines, each as
# an area of its own, checked whole.
for whole in ('app', 'server'):
    if os.path.isdir(os.path.join('src', whole)):
        all_areas[whole] = [os.path.join('src', whole)]
for a in areas:
    if a not in all_areas:
        sys.exit(f"check-typed-reads: no area src/{a} (a domain with forms, core or reports, app or server)")
areas = areas or sorted(all_areas)

READERS = re.compile(
    r'\b(Leading_Number|Leading_Plain_Number|Leading_Paise|LeadingPaise|Parse_Number|ValueMatrix)\s*\('
    r'|\bGrid_Cell::Value\b'
    r'|\b(QDate|QDateTime)::fromString\s*\('
    r'|\btoDate\s*\(\s*[^\s)]'
    r'|\b(std::)?(stod|stof|stold|stoi|stol|stoll|stoul|stoull|strtod|strtof|strtol|strtoll|strtoul|strtoull|atoi|atof|atol|atoll|sscanf)\s*\(')
CONVERSIONS = re.compile(r'\.\s*(toDouble|toReal|toInt|toLongLong|toLong|toFloat|toUInt|toULong|toULongLong|toShort|toUShort|toDate)\s*\(')
SHOWN = re.compile(r'\b(?:orv::(?:typed|money)::)?(Shown_(?:Paise|Figure|Whole|Date))\s*\(')
FLOATING = r'(?:long\s+double|double|float|qreal)'
DOUBLES = re.compile(r'(\.\s*Dbl\s*\(\s*\))|\b(value\s*<\s*' + FLOATING + r'\s*>)\s*\(|\b(qvariant_cast\s*<\s*' + FLOATING +
                     r'\s*>)\s*\(|\b(ToPaise|FromPaise)\s*\(')
# A value in paise or a figure: a call that hands one back (a field's Paise()
# or Figure(), Param_Paise, Shown_Figure, Typed_Paise, ...), a figure's
# digits, and a variable or a function of the file declared a Figure.
MONEY_CALL = r'\b[A-Za-z_0-9]*(?:Paise|Figure)[A-Za-z_0-9]*\s*\('
FIGURE_DECL = re.compile(r'\bFigure\s*>?\s*&?\s*([A-Za-z_][A-Za-z_0-9]*)\s*[(;={,)]')
FIGURE_AUTO = re.compile(r'\bauto\s*&?\s*([A-Za-z_][A-Za-z_0-9]*)\s*=\s*(?:[A-Za-z_:]*::)?([A-Za-z_][A-Za-z_0-9]*)\s*\(')
MONEY_WHOLE = re.compile(r'\b(?:qint64|qlonglong|long\s+long|(?:std::)?int64_t|auto)\s*&?\s*([A-Za-z_][A-Za-z_0-9]*)\s*=\s*([^;]*)')
FLOAT_DECL = re.compile(r'\b' + FLOATING + r'\s*&?\s+([A-Za-z_][A-Za-z_0-9]*)\s*(?=[=;,){\[])')
FLOAT_CAST = re.compile(r'\bstatic_cast\s*<\s*' + FLOATING + r'\s*>\s*\(|(?<![A-Za-z_0-9<])' + FLOATING +
                        r'\s*\(|\(\s*' + FLOATING + r'\s*\)')
FLOAT_LITERAL = r'(?:\d+\.\d*|\.\d+)(?:[eE][-+]?\d+)?[fFlL]?|\d+[eE][-+]?\d+[fFlL]?'

def opening_of(code, close):
    """The index of the '(' that code[close] (')') closes, or -1."""
    depth, j = 0, close
    while j >= 0:
        if code[j] == ')':
            depth += 1
        elif code[j] == '(':
            depth -= 1
            if depth == 0:
                break
        j -= 1
    return j


def called_before(code, close):
    """The name of the call whose arguments close at code[close] (')'), as a match, or None."""
    return re.search(r'([A-Za-z_][A-Za-z_0-9]*)\s*$', code[:max(opening_of(code, close), 0)])


def floating_hits(code):
    """Where a floating value is made from paise or a figure, and where a
    stream reads into a floating variable: (position, what)."""
    figures = set(FIGURE_DECL.findall(code))
    for m in FIGURE_AUTO.finditer(code):
        if re.search(r'(?:Paise|Figure)', m.group(2)) or m.group(2) in figures:
            figures.add(m.group(1))
    # a whole number given paise or a figure's digits: its name holds money
    for m in MONEY_WHOLE.finditer(code):
        if re.search(MONEY_CALL + r'|\.\s*digits\b', m.group(2)):
            figures.add(m.group(1))
    # a name the file gives paise or a figure, a name that says it holds
    # paise, and a stored whole number (a field's Lng(): paise summed in SQL)
    money = re.compile(MONEY_CALL + (r'|\b(?:' + '|'.join(map(re.escape, sorted(figures))) + r')\b' if figures else '') +
                       r'|\b[A-Za-z_0-9]*[Pp]aise[A-Za-z_0-9]*\b(?!\s*\()|\.\s*digits\b|\.\s*Lng\s*\(\s*\)')
    # a name, a member or a call of one, through a subscript too (rs["N"].Lng())
    call = r'(?:\s*\(\s*\))?(?:\s*\[[^\]\n]*\])*'
    operand = r'(?:\b[A-Za-z_][A-Za-z_0-9]*' + call + r'(?:\s*(?:\.|->)\s*[A-Za-z_][A-Za-z_0-9]*' + call + r')*)'
    out = []
    # a cast to a floating type of an expression holding one
    for m in FLOAT_CAST.finditer(code):
        if m.group(0).rstrip().endswith('('):
            arg = argument_of(code, m.end() - 1)
        else:                                   # (double) x: up to the end of its operand
            arg = re.match(r'\s*[^;,)]*', code[m.end():]).group(0)
        if money.search(arg):
            out.append((m.start(), 'a floating value of paise or a figure'))
    # a figure's own double
    named = r'|\b(?:' + '|'.join(map(re.escape, sorted(figures))) + r')\b' if figures else ''
    for m in re.finditer(r'(?:\)' + named + r')\s*(?:\.|->)\s*Value\s*\(\s*\)', code):
        head = m.group(0)
        if head.startswith(')'):
            name = called_before(code, m.start())
            if not name or not (re.search(r'(?:Paise|Figure)', name.group(1)) or name.group(1) in figures):
                continue
        out.append((m.start(), 'a figure\'s Value()'))
    # a floating variable given paise or a figure, or either reckoned with a
    # floating number
    for m in re.finditer(r'\b' + FLOATING + r'\s+[A-Za-z_][A-Za-z_0-9]*\s*(?:=|\{)([^;]*)', code):
        if money.search(m.group(1)):
            out.append((m.start(), 'a floating value of paise or a figure'))
    for m in re.finditer(r'(?:' + FLOAT_LITERAL + r')\s*[*/]\s*(?=' + MONEY_CALL + r')|(\))\s*[*/]\s*(?:' + FLOAT_LITERAL + r')', code):
        if m.group(1) is None:
            out.append((m.start(), 'a floating value of paise or a figure'))
            continue
        name = called_before(code, m.start(1))
        if name and re.search(r'(?:Paise|Figure)', name.group(1)):
            out.append((name.start(1), 'a floating value of paise or a figure'))
    # a name or a read of money (p, x.digits, rs["N"].Lng()) times or over a
    # floating number, either way round
    for m in re.finditer(r'(' + operand + r')\s*[*/]\s*(?:' + FLOAT_LITERAL + r')(?![A-Za-z_0-9.])|(?<![A-Za-z_0-9.])(?:' +
                         FLOAT_LITERAL + r')\s*[*/]\s*(' + operand + r')', code):
        name = m.group(1) or m.group(2)
        if money.fullmatch(name) or money.search(name) and re.search(r'(?:\.|->)\s*(?:digits|Lng\s*\(\s*\))$', name):
            out.append((m.start(), 'a floating value of paise or a figure'))
    floats = set(FLOAT_DECL.findall(code))
    # a floating variable given paise or a figure later, or added to with one
    # (a statement of its own, not a declaration of another of that name)
    for m in re.finditer(r'(?:^|(?<=[;{}]))\s*([A-Za-z_][A-Za-z_0-9]*)\s*(?:[-+*/]?=)(?!=)([^;]*)', code):
        if m.group(1) in floats and money.search(m.group(2)):
            out.append((m.start(1), 'a floating value of paise or a figure'))
    # a floating value scaled by a power of two from one
    for m in re.finditer(r'\b(?:std::)?(?:ldexp|scalbn|scalbln)[fl]?\s*\(', code):
        if money.search(argument_of(code, m.end() - 1)):
            out.append((m.start(), 'a floating value of paise or a figure'))
    # a stream read into a floating variable
    if floats:
        for m in re.finditer(r'>>\s*([A-Za-z_][A-Za-z_0-9]*)\b(?!\s*[(.:\[]|\s*->)', code):
            if m.group(1) in floats:
                out.append((m.start(), '>> into a floating variable'))
    return out
BOX_TEXT = re.compile(r'(->|\.)\s*text\s*\(\s*\)')
HELD = {'Tag', 'ColData', 'RowData', 'data', 'itemData', 'currentData', 'Value', 'property'}
SHOWN_CELL = re.compile(r'^\s*(orv::ui::)?Grid_Cell::(Text|Display_Text|Value)\b')

def receiver_is_held(code, dot):
    """Whether the expression before code[dot] ('.') is a call that hands back program-held data."""
    i = dot - 1
    while i >= 0 and code[i].isspace():
        i -= 1
    if i < 0 or code[i] != ')':
        return False
    j = opening_of(code, i)
    if j < 0:
        return False
    inner = code[j + 1:i]
    k = j - 1
    while k >= 0 and code[k].isspace():
        k -= 1
    m = re.search(r'([A-Za-z_][A-Za-z_0-9]*)$', code[:k + 1])
    if not m:
        return False
    name = m.group(1)
    if name in HELD or name.startswith('Get_Column'):
        return True
    if name == 'Cell':
        return bool(re.match(r'^\s*(orv::ui::)?Grid_Cell::', inner)) and not SHOWN_CELL.match(inner)
    return False

def argument_of(code, open_paren):
    """The text between code[open_paren] ('(') and its closing parenthesis."""
    depth = 0
    for j in range(open_paren, len(code)):
        if code[j] == '(':
            depth += 1
        elif code[j] == ')':
            depth -= 1
            if depth == 0:
                return code[open_paren + 1:j]
    return code[open_paren + 1:]

def hits_of(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        raw = f.read()
    code = Blank(raw, literals=True)
    starts = [0] + [m.end() for m in re.finditer('\n', code)]
    lines = raw.split('\n')
    code_lines = code.split('\n')
    def line_of(pos):
        lo, hi = 0, len(starts) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if starts[mid] <= pos: lo = mid
            else: hi = mid - 1
        return lo
    found = []
    for m in READERS.finditer(code):
        found.append((line_of(m.start()), re.match(r'[A-Za-z_:]+', m.group(0)).group(0)))
    for m in CONVERSIONS.finditer(code):
        if not receiver_is_held(code, m.start()):
            found.append((line_of(m.start()), m.group(1)))
    for m in DOUBLES.finditer(code):
        what = next(g for g in m.groups() if g)
        found.append((line_of(m.start()), 'Dbl' if what.lstrip('.').lstrip().startswith('Dbl') else re.sub(r'\s+', '', what)))
    for m in SHOWN.finditer(code):
        if BOX_TEXT.search(argument_of(code, m.end() - 1)):
            found.append((line_of(m.start()), m.group(1) + ' of a text()'))
    for pos, what in floating_hits(code):
        found.append((line_of(pos), what))
    kept = Blank(raw).split('\n')
    return [(ln + 1, what, lines[ln].strip(), Whole_Line(kept[ln])) for ln, what in sorted(set(found))]

allow_file = 'scripts/typed-reads-allowed.txt'
allowed = Read_Allowed(allow_file, 'the code of its line')

hits = []
for d in areas:
    for top in all_areas[d]:
        for root, dirs, files in os.walk(top):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(('.cpp', '.h')):
                    path = os.path.join(root, name)
                    hits += [(path, ln, (code_line,), d, what, text) for ln, what, text, code_line in hits_of(path)]

checked = tuple(top + os.sep for d in areas for top in all_areas[d])
kept, messages = Sort_Out(allowed, hits, lambda path: path.startswith(checked), allow_file, 'use')
counts = {d: 0 for d in areas}
for path, ln, _, d, what, text in kept:
    counts[d] += 1
    if show_hits:
        print(f"{path}:{ln}: {what}: {text}")
for m in messages:
    print(m)

for d in areas:
    print(f"{d}: {counts[d]}")
total = sum(counts.values())
print(f"typed text read outside its kind: {total}")
sys.exit(1 if total or messages else 0)
