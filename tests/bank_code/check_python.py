#!/usr/bin/env python3
"""Verify data/python_questions.json against the real python3 interpreter.

1. Validates the file format (keys, option labels, answer letters and their
   balance, duplicates, size limits of the quiz window).
2. Every question whose text contains a line break carries a code snippet:
   the lines after the first one.  The snippet is run as-is with python3 in a
   subprocess; its output (or "<Name> is raised" when it ends with an uncaught
   exception, or just "<Name>" for "which exception" questions) must equal the
   text of the option named by "answer" and must differ from every other
   option.
3. Questions without a snippet that still depend on what Python does are
   paired below (by exact question text) with a probe program.  The probe is
   run with python3, gets the four option texts as a JSON argument and prints
   the option text that its experiment shows to be right; that must again be
   the option named by "answer".

Exits non-zero on any mismatch and prints how many snippets were checked.
Usage: python3 tests/bank_code/check_python.py [path/to/python_questions.json]
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import textwrap

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BANK = os.path.join(ROOT, "data", "python_questions.json")
PYTHON = "python3"
TIMEOUT = 20

# Probe programs for questions that have no snippet in their text.
# Each probe reads the option texts from sys.argv[1] and prints the one that
# the experiment proves correct.
PROBES = {
    "In Python 3, which of these built-in types is immutable?": r'''
import json, sys
opts = json.loads(sys.argv[1])
passing = []
for name in opts:
    obj = getattr(__builtins__, name)()
    try:
        hash(obj)
        hashable = True
    except TypeError:
        hashable = False
    mutators = [m for m in ("append", "add", "update", "pop", "clear",
                            "__setitem__", "__delitem__", "extend")
                if hasattr(obj, m)]
    if hashable and not mutators:
        passing.append(name)
assert len(passing) == 1, passing
print(passing[0])
''',

    "In Python 3.7 and later, in what order does a loop over a plain dict "
    "give its keys?": r'''
import json, os, subprocess, sys
opts = json.loads(sys.argv[1])
keys = ["pear", "apple", "zebra", "mango", "kiwi", "fig"]
prog = ("d = {}\n"
        "for k in %r: d[k] = len(k)\n"
        "print(list(d))" % (keys,))
orders = set()
for seed in ("1", "2", "3", "42", "1000"):
    env = dict(os.environ, PYTHONHASHSEED=seed)
    out = subprocess.run([sys.executable, "-c", prog], env=env,
                         capture_output=True, text=True, check=True).stdout
    orders.add(out.strip())
assert len(orders) == 1, orders
order = eval(orders.pop())
if order == keys and order != sorted(keys):
    print("The order the keys were first inserted")
elif order == sorted(keys):
    print("Sorted order of the keys")
else:
    print("An arbitrary order that can change each run")
''',

    "In Python 3, inside a function defined as def f(*args), what is args?": r'''
def f(*args):
    return args
got = f(1, 2, 3)
assert list(got) == [1, 2, 3]
try:
    f(1, x=2)
    takes_keywords = True
except TypeError:
    takes_keywords = False
assert not takes_keywords
print("A %s of the extra positional arguments" % type(got).__name__)
''',

    "In Python 3.11, which clause handles the matching exceptions inside an "
    "ExceptionGroup?": r'''
import io, contextlib, json, sys
opts = json.loads(sys.argv[1])
passing = []
for clause in opts:
    src = ("try:\n"
           "    raise ExceptionGroup('g', [ValueError(1)])\n"
           + clause + "\n"
           "    print('handled')\n")
    try:
        code = compile(src, "<probe>", "exec")
    except SyntaxError:
        continue
    buf = io.StringIO()
    with contextlib.redirect_stdout(buf):
        exec(code, {})
    if buf.getvalue().strip() == "handled":
        passing.append(clause)
assert len(passing) == 1, passing
print(passing[0])
''',

    "In Python 3, which method does the built-in next() call on the object "
    "it is given?": r'''
import json, sys
opts = json.loads(sys.argv[1])
passing = []
for name in opts:
    cls = type("T", (), {name: lambda self, *a: "item"})
    try:
        if next(cls()) == "item":
            passing.append(name)
    except TypeError:
        pass
assert len(passing) == 1, passing
print(passing[0])
''',

    "When a file is run directly with python3 file.py, what is the value of "
    "__name__ in that file?": r'''
import os, subprocess, sys, tempfile
with tempfile.TemporaryDirectory() as tmp:
    path = os.path.join(tmp, "file.py")
    with open(path, "w") as fh:
        fh.write("print(repr(__name__))\n")
    run = subprocess.run([sys.executable, "file.py"], cwd=tmp,
                         capture_output=True, text=True, check=True)
    imported = subprocess.run([sys.executable, "-c", "import file"], cwd=tmp,
                              capture_output=True, text=True, check=True)
assert imported.stdout.strip() == "'file'", imported.stdout
print(run.stdout.strip())
''',

    "Which standard library module provides the Path class for working with "
    "filesystem paths?": r'''
import importlib, json, sys
opts = json.loads(sys.argv[1])
passing = []
for name in opts:
    mod = importlib.import_module(name)
    cls = getattr(mod, "Path", None)
    if isinstance(cls, type) and hasattr(cls("x"), "exists"):
        passing.append(name)
assert len(passing) == 1, passing
print(passing[0])
''',

    "In Python 3, what happens when a program imports the same module "
    "twice?": r'''
import os, subprocess, sys, tempfile
with tempfile.TemporaryDirectory() as tmp:
    with open(os.path.join(tmp, "mod.py"), "w") as fh:
        fh.write("print('module body ran')\n")
    prog = ("import mod\n"
            "import mod as again\n"
            "print('same object', mod is again)\n")
    try:
        out = subprocess.run([sys.executable, "-c", prog], cwd=tmp,
                             capture_output=True, text=True, check=True).stdout
    except subprocess.CalledProcessError:
        print("The second import raises ImportError")
        sys.exit(0)
runs = out.count("module body ran")
same = "same object True" in out
if runs == 1 and same:
    print("Its code runs once; later imports reuse it")
elif runs == 2:
    print("Its code runs again on each import")
else:
    print("Each import creates a separate copy")
''',
}

LABEL = re.compile(r"^([ABCD])\. (.+)$", re.S)


def fail(errors, msg):
    errors.append(msg)
    print("FAIL:", msg)


def validate(bank, errors):
    if not isinstance(bank, list):
        fail(errors, "top level is not a JSON array")
        return
    if len(bank) < 75:
        fail(errors, "only %d questions (need at least 75)" % len(bank))
    seen = set()
    letters = []
    for i, item in enumerate(bank):
        where = "question %d" % i
        if not isinstance(item, dict) or set(item) != {"question", "options",
                                                       "answer", "rationale"}:
            fail(errors, where + ": keys must be exactly question/options/answer/rationale")
            continue
        q, opts, ans, why = (item["question"], item["options"], item["answer"],
                             item["rationale"])
        if not all(isinstance(v, str) for v in (q, ans, why)):
            fail(errors, where + ": question, answer and rationale must be strings")
            continue
        if q in seen:
            fail(errors, where + ": duplicate question text")
        seen.add(q)
        if ans not in ("A", "B", "C", "D"):
            fail(errors, where + ": bad answer %r" % ans)
        letters.append(ans)
        if not isinstance(opts, list) or len(opts) != 4:
            fail(errors, where + ": need exactly four options")
            continue
        texts = []
        for letter, opt in zip("ABCD", opts):
            m = LABEL.match(opt) if isinstance(opt, str) else None
            if not m or m.group(1) != letter:
                fail(errors, where + ": option %r is not labelled %s." % (opt, letter))
                continue
            texts.append(m.group(2))
            if len(opt) > 60:
                fail(errors, where + ": option longer than 60 chars: %r" % opt)
        if len(set(texts)) != len(texts):
            fail(errors, where + ": two options have the same text")
        if len(q) > 190:
            fail(errors, where + ": question longer than 190 chars")
        lines = q.split("\n")
        if len(lines) > 1:
            code = lines[1:]
            if len(code) > 5:
                fail(errors, where + ": more than 5 code lines")
            for line in code:
                if len(line) >= 40:
                    fail(errors, where + ": code line too wide: %r" % line)
        wrapped = sum(max(1, len(textwrap.wrap(part, 42))) for part in lines)
        if wrapped > 7:
            fail(errors, where + ": %d wrapped lines (max 7)" % wrapped)
        if not why.strip():
            fail(errors, where + ": empty rationale")
        if len(why) >= 350:
            fail(errors, where + ": rationale is %d chars (max 349)" % len(why))
    counts = {L: letters.count(L) for L in "ABCD"}
    print("questions: %d, answer letters: %s" % (len(bank), counts))
    if len(bank) % 4 == 0 and len(set(counts.values())) != 1:
        fail(errors, "answer letters are not evenly spread: %s" % counts)
    joined = "".join(letters)
    if len(joined) >= 8 and any(joined == (joined[:k] * (len(joined) // k + 1))[:len(joined)]
                                for k in range(1, 5)):
        fail(errors, "answer letters follow a cyclic pattern")


def run_python(args, **kw):
    env = dict(os.environ)
    env.pop("PYTHONSTARTUP", None)
    env["PYTHONDONTWRITEBYTECODE"] = "1"
    with tempfile.TemporaryDirectory() as tmp:
        return subprocess.run([PYTHON] + args, cwd=tmp, env=env,
                              capture_output=True, text=True, timeout=TIMEOUT, **kw)


def exception_name(stderr):
    """Name of the uncaught exception from the last line of a traceback."""
    for line in reversed(stderr.strip().splitlines()):
        m = re.match(r"^([A-Za-z_][\w.]*)(?::|$)", line)
        if m and not line.startswith((" ", "Traceback")):
            return m.group(1).rsplit(".", 1)[-1]
    return None


def snippet_outcome(question, code):
    proc = run_python(["-c", code])
    out = " ".join(l.strip() for l in proc.stdout.strip().splitlines())
    if proc.returncode == 0:
        return out
    name = exception_name(proc.stderr)
    if name is None:
        return "<crash rc=%d: %s>" % (proc.returncode, proc.stderr.strip())
    if question.split("\n", 1)[0].startswith("In Python 3, which exception"):
        return name if not out else out + " then " + name
    return name + " is raised" if not out else out + " then " + name + " is raised"


def compare(errors, idx, item, texts, actual, kind):
    correct = texts[item["answer"]]
    first = item["question"].split("\n", 1)[0]
    if actual != correct:
        fail(errors, "question %d (%s) %s: interpreter says %r but answer %s is %r"
             % (idx, first, kind, actual, item["answer"], correct))
        return False
    for letter, text in texts.items():
        if letter != item["answer"] and text == actual:
            fail(errors, "question %d: wrong option %s also matches %r"
                 % (idx, letter, actual))
            return False
    return True


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else BANK
    errors = []
    with open(path, "rb") as fh:
        raw = fh.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        fail(errors, "file starts with a byte-order mark")
    bank = json.loads(raw.decode("utf-8"))
    validate(bank, errors)

    ver = run_python(["-c", "import sys; print(sys.version.split()[0])"]).stdout.strip()
    print("interpreter: python3", ver)
    if not ver.startswith("3.11"):
        print("WARNING: answers target Python 3.11 behaviour")

    checked = passed = 0
    unchecked = []
    by_text = {}
    for idx, item in enumerate(bank):
        q = item["question"]
        by_text[q] = idx
        texts = {o[0]: o[3:] for o in item["options"]}
        if "\n" in q:
            code = q.split("\n", 1)[1]
            actual = snippet_outcome(q, code)
            kind = "snippet"
        elif q in PROBES:
            proc = run_python(["-c", PROBES[q], json.dumps(list(texts.values()))])
            if proc.returncode != 0:
                fail(errors, "question %d: probe crashed: %s" % (idx, proc.stderr.strip()))
                checked += 1
                continue
            actual = proc.stdout.strip()
            kind = "probe"
        else:
            unchecked.append(idx)
            continue
        checked += 1
        if compare(errors, idx, item, texts, actual, kind):
            passed += 1

    for q in PROBES:
        if q not in by_text:
            fail(errors, "probe has no matching question: %r" % q)

    print("code checks run: %d (snippets and probes), passed: %d" % (checked, passed))
    if unchecked:
        print("questions without a code check: %s" % unchecked)
    if errors:
        print("%d problem(s) found" % len(errors))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
