"""The C++ text the code checks read (scripts/check-typed-reads.sh,
scripts/check-sql-whole-units.sh): one lexer of comments, string and
character literals (raw ones, prefixed ones, digit separators), and what
each check makes of it."""
import re

# One token a match, longest forms first: a comment, a raw literal, a
# literal, a character, a name, a number (digit separators in it), an operator.
LEX = re.compile(r'''
    (?P<comment>//[^\n]*|/\*.*?(?:\*/|\Z))
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s"]{0,16})\((?P<rawbody>.*?)\)(?P=delim)")
  | (?P<str>(?:u8|u|U|L)?"(?P<body>(?:[^"\\\n]|\\.)*)"?)
  | (?P<chr>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*'?)
  | (?P<id>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<num>\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.]|'(?=[0-9A-Za-z]))*)
  | (?P<op>::|->|\+=|-=|==|!=|<=|>=|&&|\|\||<<|>>|\+\+|--|[-+*/%=<>!&|^~?:;,.(){}\[\]#\\])
  | (?P<ws>\s+)
  | (?P<other>.)
''', re.S | re.X)

ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', '0': '\0'}


def Unescape(body):
    """A literal's text as the program holds it (the escapes SQL can meet)."""
    if '\\' not in body:
        return body
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), m.group(1)), body, flags=re.S)


def _blank(text):
    """Text of the same length, line breaks kept, all else blanks."""
    return re.sub(r'[^\n]', ' ', text)


def Blank(text, literals=False):
    """TEXT with its comments blanked (line breaks kept, so positions and
    lines stay); with LITERALS, the text of its string and character
    literals too, their quotes kept ("abc" -> "   ")."""
    out = []
    for m in LEX.finditer(text):
        kind = m.lastgroup
        if kind == 'comment':
            out.append(_blank(m.group(0)))
        elif literals and kind == 'raw':
            out.append('""' + _blank(m.group(0)[2:]))
        elif literals and kind in ('str', 'chr'):
            s = m.group(0)
            q = s.index('"' if kind == 'str' else "'")
            closed = len(s) > q + 1 and s.endswith(s[q])
            out.append(s[:q + 1] + ' ' * (len(s) - q - 1 - closed) + (s[q] if closed else ''))
        else:
            out.append(m.group(0))
    return ''.join(out)


def Tokens(text):
    """TEXT's tokens as (kind, text, line): kinds 'str' (a literal's text,
    unescaped), 'id', 'num', 'chr' and 'op'; comments and blanks left out,
    and a literal's own suffix (u"..."_s) taken as part of it."""
    toks, line = [], 1
    after_str = False
    for m in LEX.finditer(text):
        kind = m.lastgroup
        if kind == 'ws' or kind == 'comment':
            line += m.group(0).count('\n')
            continue
        if kind == 'raw':
            toks.append(('str', m.group('rawbody'), line))
            line += m.group(0).count('\n')
            after_str = True
            continue
        if kind == 'str':
            toks.append(('str', Unescape(m.group('body')), line))
            after_str = True
            continue
        t = m.group(0)
        if kind == 'id' and after_str and t.startswith('_') and toks[-1][0] == 'str' and m.start() and \
                text[m.start() - 1] == '"':
            after_str = False
            continue
        after_str = False
        toks.append((kind if kind in ('id', 'num', 'chr') else 'op', t, line))
    return toks
