"""A copy of the built program in a folder of the test's own, beside the shipped logo and
banks of one known question each, so that a test knows what every quiz window shows."""

import json
import shutil
from pathlib import Path

BANKS = ["comptia_a_plus_questions.json", "python_questions.json",
         "javascript_questions.json", "sql_questions.json"]
QUESTION = {"question": "Which option comes first?", "options": ["A. first", "B. second",
            "C. third"], "answer": "A", "rationale": "A comes first."}


def copy_with_known_banks(program, folder, question=QUESTION):
    """Copies `program` into `folder` with its logo and banks of `question` alone."""
    program, folder = Path(program), Path(folder)
    copy = folder / program.name
    shutil.copy2(program, copy)
    shutil.copy2(program.parent / "logo.jpg", folder / "logo.jpg")
    for bank in BANKS:
        (folder / bank).write_text(json.dumps([question]), encoding="utf-8")
    return copy
