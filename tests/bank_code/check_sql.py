#!/usr/bin/env python3
"""Verify the code questions of data/sql_questions.json against real SQLite.

For every question that contains SQL (the lines after the first line of the
question text), this script builds the small schema the question describes
in words ("setup"), runs the question's own SQL with Python's sqlite3 module,
and compares the outcome with what each option claims.  The option named by
the bank's "answer" letter must match the real outcome, and every other
option that states a checkable outcome must not match.

Outcomes in VALUES:
  list of tuples   rows returned by the last statement
  int              number of rows (transform "rowcount") or of columns
                   (transform "width")
  "ERROR"          the last statement raises an sqlite3 error
  "ERROR:text"     ... and the error message contains "text"
  None             the option does not state a checkable result

A check may carry "params": values bound to the placeholders ("?" or
":name") of the question's last statement, as a program would pass them.
A check with "clean": True also requires that no statement of the
question fails (for options that say every statement succeeds).

Questions without code whose key states a fact about SQLite have a probe in
PROBES: the key's option text must still be the one the probe backs, and the
probe's SQL must still give the expected outcome.

Exit status is non-zero on any mismatch.
"""
import json
import os
import sqlite3
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
BANK = os.path.join(HERE, "..", "..", "data", "sql_questions.json")

CHECKS = [{'question': 'With t(x) holding 1, 2, 3, 4, 5, what does this return?\n'
              'SELECT COUNT(*) FROM t\n'
              'WHERE x BETWEEN 2 AND 4;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3),(4),(5);',
  'values': {'3': [(3,)], '1': [(1,)], '2': [(2,)], '5': [(5,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(a, b) holds (1,1), (1,0), (0,1), (0,0); what does this '
              'return?\n'
              'SELECT COUNT(*) FROM t\n'
              'WHERE a = 1 OR b = 1 AND a = 0;',
  'setup': 'CREATE TABLE t(a, b); INSERT INTO t VALUES '
           '(1,1),(1,0),(0,1),(0,0);',
  'values': {'3': [(3,)], '1': [(1,)], '2': [(2,)], '4': [(4,)]},
  'ordered': False,
  'transform': None},
 {'question': "p(name) holds 'Ann', 'Anna', 'Bob', 'Dan'; what does this "
              'return (SQLite)?\n'
              'SELECT COUNT(*) FROM p\n'
              "WHERE name LIKE 'An_';",
  'setup': 'CREATE TABLE p(name); INSERT INTO p VALUES '
           "('Ann'),('Anna'),('Bob'),('Dan');",
  'values': {'1': [(1,)], '2': [(2,)], '3': [(3,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 'With t(x) holding 10, 20, 30, 40, 50, what does this return '
              '(SQLite)?\n'
              'SELECT x FROM t ORDER BY x DESC\n'
              'LIMIT 2 OFFSET 1;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES '
           '(10),(20),(30),(40),(50);',
  'values': {'40, 30': [(40,), (30,)],
             '50, 40': [(50,), (40,)],
             '30, 20': [(30,), (20,)],
             '20, 30': [(20,), (30,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 3, NULL, 1; in SQLite, what is the first row this '
              'returns?\n'
              'SELECT x FROM t ORDER BY x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (3),(NULL),(1);',
  'values': {'NULL': [(None,)],
             '1': [(1,)],
             '3': [(3,)],
             'An error: NULL cannot be sorted': 'ERROR'},
  'ordered': True,
  'transform': 'first'},
 {'question': 'With t(x) holding 5, 15, 25, what does this return?\n'
              'SELECT SUM(CASE WHEN x > 10\n'
              '  THEN 1 ELSE 0 END) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (5),(15),(25);',
  'values': {'2': [(2,)], '1': [(1,)], '3': [(3,)], '40': [(40,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              'SELECT 9223372036854775807 + 1;',
  'setup': '',
  'values': {'9.22337203685478e+18': [(9.223372036854776e+18,)],
             '-9223372036854775808': [(-9223372036854775808,)],
             'An error: integer overflow': 'ERROR',
             '9223372036854775808': [(9223372036854775808,)]},
  'ordered': False,
  'transform': None},
 {'question': 'a(id) holds 1, 2, 3 and b(a_id) holds 1, 1, 2, 4; what does '
              'this return?\n'
              'SELECT COUNT(*) FROM a\n'
              'JOIN b ON a.id = b.a_id;',
  'setup': 'CREATE TABLE a(id); INSERT INTO a VALUES (1),(2),(3);CREATE '
           'TABLE b(a_id); INSERT INTO b VALUES (1),(1),(2),(4);',
  'values': {'3': [(3,)], '2': [(2,)], '4': [(4,)], '12': [(12,)]},
  'ordered': False,
  'transform': None},
 {'question': 'a(id) holds 1, 2, 3 and b(a_id) holds 1, 1, 2, 4; what does '
              'this return?\n'
              'SELECT COUNT(*) FROM a\n'
              'LEFT JOIN b ON a.id = b.a_id;',
  'setup': 'CREATE TABLE a(id); INSERT INTO a VALUES (1),(2),(3);CREATE '
           'TABLE b(a_id); INSERT INTO b VALUES (1),(1),(2),(4);',
  'values': {'4': [(4,)], '3': [(3,)], '5': [(5,)], '6': [(6,)]},
  'ordered': False,
  'transform': None},
 {'question': 'a has 3 rows and b has 4 rows; what does this return?\n'
              'SELECT COUNT(*) FROM a CROSS JOIN b;',
  'setup': 'CREATE TABLE a(x); INSERT INTO a VALUES (1),(2),(3);CREATE TABLE '
           'b(y); INSERT INTO b VALUES (1),(2),(3),(4);',
  'values': {'12': [(12,)], '7': [(7,)], '4': [(4,)], '3': [(3,)]},
  'ordered': False,
  'transform': None},
 {'question': "a(id) holds 1, 2, 3 and b(a_id, v) holds (1,'x'), (2,'y'); "
              'what does this return?\n'
              'SELECT COUNT(*) FROM a\n'
              'LEFT JOIN b ON a.id = b.a_id\n'
              "WHERE b.v = 'x';",
  'setup': 'CREATE TABLE a(id); INSERT INTO a VALUES (1),(2),(3);CREATE '
           "TABLE b(a_id, v); INSERT INTO b VALUES (1,'x'),(2,'y');",
  'values': {'1': [(1,)], '3': [(3,)], '2': [(2,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': "a(id) holds 1, 2, 3 and b(a_id, v) holds (1,'x'), (2,'y'); "
              'what does this query return?\n'
              'SELECT COUNT(*) FROM a LEFT JOIN b\n'
              "ON a.id = b.a_id AND b.v = 'x';",
  'setup': 'CREATE TABLE a(id); INSERT INTO a VALUES (1),(2),(3);CREATE '
           "TABLE b(a_id, v); INSERT INTO b VALUES (1,'x'),(2,'y');",
  'values': {'3': [(3,)], '1': [(1,)], '2': [(2,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': "emp(id, name, boss_id) holds (1,'Ann',NULL), (2,'Bob',1), "
              "(3,'Cy',1); what does this return?\n"
              'SELECT COUNT(*) FROM emp e\n'
              'JOIN emp m ON e.boss_id = m.id;',
  'setup': 'CREATE TABLE emp(id, name, boss_id);INSERT INTO emp VALUES '
           "(1,'Ann',NULL),(2,'Bob',1),(3,'Cy',1);",
  'values': {'2': [(2,)], '3': [(3,)], '1': [(1,)], '9': [(9,)]},
  'ordered': False,
  'transform': None},
 {'question': 'a(id) holds 1, 2 and b(id) holds 2, 3; what does this return '
              '(SQLite 3.39+)?\n'
              'SELECT COUNT(*) FROM a\n'
              'FULL JOIN b ON a.id = b.id;',
  'setup': 'CREATE TABLE a(id); INSERT INTO a VALUES (1),(2);CREATE TABLE '
           'b(id); INSERT INTO b VALUES (2),(3);',
  'values': {'3': [(3,)], '1': [(1,)], '4': [(4,)], '2': [(2,)]},
  'ordered': False,
  'transform': None},
 {'question': 'a(k) holds 1, 1 and b(k) holds 1, 1, 1; what does this '
              'return?\n'
              'SELECT COUNT(*) FROM a\n'
              'JOIN b ON a.k = b.k;',
  'setup': 'CREATE TABLE a(k); INSERT INTO a VALUES (1),(1);CREATE TABLE '
           'b(k); INSERT INTO b VALUES (1),(1),(1);',
  'values': {'6': [(6,)], '2': [(2,)], '3': [(3,)], '5': [(5,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, NULL, 3, NULL; what does this return?\n'
              'SELECT COUNT(*), COUNT(x) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(NULL),(3),(NULL);',
  'values': {'4 and 2': [(4, 2)],
             '4 and 4': [(4, 4)],
             '2 and 2': [(2, 2)],
             '2 and 4': [(2, 4)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 2, 4, NULL; what does this return (SQLite)?\n'
              'SELECT AVG(x) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (2),(4),(NULL);',
  'values': {'3.0': [(3.0,)], '2.0': [(2.0,)], 'NULL': [(None,)], '3': [(3,)]},
  'ordered': False,
  'transform': None},
 {'question': "t(g) holds 'a', 'a', NULL, NULL, 'b'; how many rows does this "
              'return?\n'
              'SELECT g, COUNT(*) FROM t\n'
              'GROUP BY g;',
  'setup': 'CREATE TABLE t(g); INSERT INTO t VALUES '
           "('a'),('a'),(NULL),(NULL),('b');",
  'values': {'3': 3, '2': 2, '4': 4, '5': 5},
  'ordered': False,
  'transform': 'rowcount'},
 {'question': "sales(region, amt) holds ('N',10), ('N',20), ('S',5), "
              "('E',40); what does this return?\n"
              'SELECT region FROM sales\n'
              'GROUP BY region\n'
              'HAVING SUM(amt) > 25;',
  'setup': 'CREATE TABLE sales(region, amt);INSERT INTO sales VALUES '
           "('N',10),('N',20),('S',5),('E',40);",
  'values': {'N and E': [('N',), ('E',)],
             'E only': [('E',)],
             'N only': [('N',)],
             'N, S and E': [('N',), ('S',), ('E',)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3; what does this return?\n'
              'SELECT COUNT(x), SUM(x) FROM t\n'
              'WHERE x > 100;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3);',
  'values': {'0 and NULL': [(0, None)],
             '0 and 0': [(0, 0)],
             'NULL and NULL': [(None, None)],
             'No rows at all': []},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 1, 2, NULL; what does this return?\n'
              'SELECT COUNT(DISTINCT x) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(1),(2),(NULL);',
  'values': {'2': [(2,)], '3': [(3,)], '4': [(4,)], '1': [(1,)]},
  'ordered': False,
  'transform': None},
 {'question': "emp(dept) holds 'A', 'A', 'A', 'B'; what happens when SQLite "
              'runs this?\n'
              'SELECT dept FROM emp\n'
              'WHERE COUNT(*) > 2\n'
              'GROUP BY dept;',
  'setup': 'CREATE TABLE emp(dept); INSERT INTO emp VALUES '
           "('A'),('A'),('A'),('B');",
  'values': {'An error: aggregate in WHERE': 'ERROR:misuse of aggregate',
             'It returns A': [('A',)],
             'It returns A and B': [('A',), ('B',)],
             'It returns no rows': []},
  'ordered': False,
  'transform': None},
 {'question': 'a(id) holds 1, 2, 3 and b(a_id) holds 2, 2, 3; what does this '
              'return?\n'
              'SELECT COUNT(*) FROM a\n'
              'WHERE id IN (SELECT a_id FROM b);',
  'setup': 'CREATE TABLE a(id); INSERT INTO a VALUES (1),(2),(3);CREATE '
           'TABLE b(a_id); INSERT INTO b VALUES (2),(2),(3);',
  'values': {'2': [(2,)], '3': [(3,)], '1': [(1,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 'a(id) holds 1, 2, 3 and u(y) holds one row, NULL; what does '
              'this return?\n'
              'SELECT COUNT(*) FROM a\n'
              'WHERE EXISTS (SELECT y FROM u);',
  'setup': 'CREATE TABLE a(id); INSERT INTO a VALUES (1),(2),(3); CREATE TABLE '
           'u(y); INSERT INTO u VALUES (NULL);',
  'values': {'3': [(3,)],
             '0': [(0,)],
             '1': [(1,)],
             'An error: the subquery is not correlated': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'emp(dept, sal): dept A has sal 1, 2, 9 and dept B has 10, 11, '
              '12; what does this return?\n'
              'SELECT COUNT(*) FROM emp e\n'
              'WHERE sal > (SELECT AVG(sal)\n'
              '  FROM emp WHERE dept = e.dept);',
  'setup': 'CREATE TABLE emp(dept, sal); INSERT INTO emp VALUES '
           "('A',1),('A',2),('A',9),('B',10),('B',11),('B',12);",
  'values': {'2': [(2,)], '4': [(4,)], '1': [(1,)], '6': [(6,)]},
  'ordered': False,
  'transform': None},
 {'question': "t(g) holds 'a', 'a', 'b', 'c', 'c', 'c'; what does this return "
              '(SQLite)?\n'
              'SELECT MAX(n) FROM (\n'
              '  SELECT g, COUNT(*) AS n\n'
              '  FROM t GROUP BY g);',
  'setup': 'CREATE TABLE t(g); INSERT INTO t VALUES '
           "('a'),('a'),('b'),('c'),('c'),('c');",
  'values': {'3': [(3,)],
             '6': [(6,)],
             '1': [(1,)],
             'An error: the subquery needs an alias': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'c(id) holds 1, 2, 3 and o(cid) holds 1, 1, 3; what does this '
              'return?\n'
              'SELECT id FROM c WHERE NOT EXISTS\n'
              '(SELECT 1 FROM o WHERE o.cid = c.id);',
  'setup': 'CREATE TABLE c(id); INSERT INTO c VALUES (1),(2),(3);CREATE '
           'TABLE o(cid); INSERT INTO o VALUES (1),(1),(3);',
  'values': {'2': [(2,)],
             '1 and 3': [(1,), (3,)],
             '1, 1 and 3': [(1,), (1,), (3,)],
             'No rows': []},
  'ordered': False,
  'transform': None},
 {'question': 'a(id) holds 1, 2, 3 and b(a_id) holds 2, 2, 3; what does this '
              'return?\n'
              'SELECT (SELECT COUNT(*) FROM b\n'
              '        WHERE b.a_id = a.id)\n'
              'FROM a ORDER BY id;',
  'setup': 'CREATE TABLE a(id); INSERT INTO a VALUES (1),(2),(3);CREATE '
           'TABLE b(a_id); INSERT INTO b VALUES (2),(2),(3);',
  'values': {'0, 2, 1': [(0,), (2,), (1,)],
             '2, 1': [(2,), (1,)],
             'NULL, 2, 1': [(None,), (2,), (1,)],
             '3, 3, 3': [(3,), (3,), (3,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3 and u(y) is empty; what does this return?\n'
              'SELECT COUNT(*) FROM t\n'
              'WHERE x > (SELECT MAX(y) FROM u);',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3); CREATE TABLE '
           'u(y);',
  'values': {'0': [(0,)],
             '3': [(3,)],
             '1': [(1,)],
             'An error: MAX of an empty table': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3 and u(y) holds 1, NULL; what does this '
              'return?\n'
              'SELECT COUNT(*) FROM t\n'
              'WHERE x NOT IN (SELECT y FROM u);',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3);CREATE TABLE '
           'u(y); INSERT INTO u VALUES (1),(NULL);',
  'values': {'0': [(0,)], '2': [(2,)], '3': [(3,)], '1': [(1,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds one row; what does this return?\n'
              'SELECT COALESCE(NULL, NULL, 5, 7)\n'
              'FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1);',
  'values': {'5': [(5,)], 'NULL': [(None,)], '7': [(7,)], '12': [(12,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 2, NULL; what does this return?\n'
              'SELECT COUNT(*) FROM t WHERE x <> 1;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(NULL);',
  'values': {'1': [(1,)], '2': [(2,)], '3': [(3,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              'SELECT NULL OR 1, NULL AND 0;',
  'setup': '',
  'values': {'1 and 0': [(1, 0)],
             'NULL and NULL': [(None, None)],
             '1 and NULL': [(1, None)],
             'NULL and 0': [(None, 0)]},
  'ordered': False,
  'transform': None},
 {'question': 'a(k) holds 1, NULL and b(k) holds 1, NULL; what does this '
              'return?\n'
              'SELECT COUNT(*) FROM a\n'
              'JOIN b ON a.k = b.k;',
  'setup': 'CREATE TABLE a(k); INSERT INTO a VALUES (1),(NULL);CREATE TABLE '
           'b(k); INSERT INTO b VALUES (1),(NULL);',
  'values': {'1': [(1,)], '2': [(2,)], '4': [(4,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, NULL, NULL; what does this return?\n'
              'SELECT COUNT(*) FROM t WHERE x = NULL;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(NULL),(NULL);',
  'values': {'0': [(0,)], '2': [(2,)], '1': [(1,)], '3': [(3,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this script print in SQLite?\n'
              'CREATE TABLE t(x UNIQUE);\n'
              'INSERT INTO t VALUES (NULL);\n'
              'INSERT INTO t VALUES (NULL);\n'
              'SELECT COUNT(*) FROM t;',
  'setup': '',
  'values': {'2': [(2,)],
             '1 (the second INSERT fails)': [(1,)],
             '0': [(0,)],
             'An error: a UNIQUE column needs NOT NULL': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "With SQLite's default settings, what does this print?\n"
              'CREATE TABLE p(id INTEGER PRIMARY KEY);\n'
              'CREATE TABLE c(pid REFERENCES p(id));\n'
              'INSERT INTO c VALUES (99);\n'
              'SELECT COUNT(*) FROM c;',
  'setup': '',
  'values': {'1': [(1,)],
             'An error: pid has no type': 'ERROR',
             '0; the INSERT fails the foreign key': [(0,)],
             'An error: REFERENCES needs FOREIGN KEY': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this print in SQLite?\n'
              'CREATE TABLE t(x CHECK (x > 0));\n'
              'INSERT INTO t VALUES (NULL);\n'
              'SELECT COUNT(*) FROM t;',
  'setup': '',
  'values': {'1': [(1,)],
             '0': [(0,)],
             'An error: CHECK needs a typed column': 'ERROR',
             'An error: CHECK constraint failed': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(a, b, PRIMARY KEY (a, b)) is empty; what does the SELECT '
              'return (SQLite)?\n'
              'INSERT INTO t VALUES (1, 1);\n'
              'INSERT INTO t VALUES (1, 2);\n'
              'INSERT INTO t VALUES (1, 1);\n'
              'SELECT COUNT(*) FROM t;',
  'setup': 'CREATE TABLE t(a, b, PRIMARY KEY (a, b));',
  'values': {'2': [(2,)], '3': [(3,)], '1': [(1,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 'In SQLite 3.40, what is the detail text of this query plan?\n'
              'CREATE TABLE t(a, b, c);\n'
              'CREATE INDEX i ON t(a, b);\n'
              'EXPLAIN QUERY PLAN\n'
              'SELECT b FROM t WHERE a = 1;',
  'setup': '',
  'values': {'SEARCH t USING COVERING INDEX i (a=?)': [('SEARCH t USING '
                                                        'COVERING INDEX i '
                                                        '(a=?)',)],
             'SEARCH t USING INDEX i (a=? AND b=?)': [('SEARCH t USING INDEX i '
                                                       '(a=? AND b=?)',)],
             'SEARCH t USING INDEX i (a=?)': [('SEARCH t USING INDEX i '
                                               '(a=?)',)],
             'SCAN t USING COVERING INDEX i': [('SCAN t USING COVERING INDEX '
                                                'i',)]},
  'ordered': False,
  'transform': 'eqp'},
 {'question': 'In SQLite 3.40, what is the detail text of this query plan?\n'
              'CREATE TABLE t(a, b, c);\n'
              'CREATE INDEX i ON t(a, b);\n'
              'EXPLAIN QUERY PLAN\n'
              'SELECT c FROM t WHERE b = 1;',
  'setup': '',
  'values': {'SCAN t': [('SCAN t',)],
             'SEARCH t USING INDEX i (b=?)': [('SEARCH t USING INDEX i '
                                               '(b=?)',)],
             'SEARCH t USING COVERING INDEX i (b=?)': [('SEARCH t USING '
                                                        'COVERING INDEX i '
                                                        '(b=?)',)],
             'SEARCH t USING INDEX i (a=? AND b=?)': [('SEARCH t USING INDEX i '
                                                       '(a=? AND b=?)',)]},
  'ordered': False,
  'transform': 'eqp'},
 {'question': 't(x) is empty; what does this print (SQLite)?\n'
              'BEGIN;\n'
              'INSERT INTO t VALUES (1);\n'
              'ROLLBACK;\n'
              'SELECT COUNT(*) FROM t;',
  'setup': 'CREATE TABLE t(x);',
  'values': {'0': [(0,)],
             '1': [(1,)],
             'NULL': [(None,)],
             'An error: BEGIN was never committed': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) is empty; what does this print in SQLite?\n'
              'BEGIN; INSERT INTO t VALUES (1);\n'
              'SAVEPOINT s;\n'
              'INSERT INTO t VALUES (2);\n'
              'ROLLBACK TO s; COMMIT;\n'
              'SELECT COUNT(*) FROM t;',
  'setup': 'CREATE TABLE t(x);',
  'values': {'1': [(1,)],
             '0': [(0,)],
             '2': [(2,)],
             'An error: COMMIT after ROLLBACK TO fails': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'Table t holds 3 rows; what happens when SQLite runs this?\n'
              'TRUNCATE TABLE t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3);',
  'values': {'A syntax error': 'ERROR:syntax error',
             'All 3 rows are removed': None,
             'The table t is dropped': None,
             'Nothing; 0 rows are changed': None},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds one row, 1; what does this return (SQLite)?\n'
              'ALTER TABLE t ADD COLUMN y DEFAULT 7;\n'
              'SELECT x, y FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1);',
  'values': {'1 | 7': [(1, 7)],
             '1 | NULL': [(1, None)],
             'An error: t is not empty': 'ERROR',
             'An error: DEFAULT needs a type': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this print in SQLite?\n'
              'CREATE TABLE a(id INTEGER PRIMARY KEY);\n'
              'INSERT INTO a VALUES (1);\n'
              'CREATE TABLE b AS SELECT * FROM a;\n'
              'INSERT INTO b VALUES (1);\n'
              'SELECT COUNT(*) FROM b;',
  'setup': '',
  'values': {'2': [(2,)],
             '1; the second INSERT is rejected': [(1,)],
             '0': [(0,)],
             'NULL': [(None,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds one row; what does the last SELECT return (SQLite)?\n'
              'CREATE VIEW v AS SELECT x FROM t;\n'
              'INSERT INTO t VALUES (2);\n'
              'SELECT COUNT(*) FROM v;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1);',
  'values': {'2': [(2,)],
             '1': [(1,)],
             '0': [(0,)],
             'An error: t changed after v was made': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(s) holds 90, 80, 80, 70; what does this return?\n'
              'SELECT RANK() OVER (ORDER BY s DESC)\n'
              'FROM t ORDER BY s DESC;',
  'setup': 'CREATE TABLE t(s); INSERT INTO t VALUES (90),(80),(80),(70);',
  'values': {'1, 2, 2, 4': [(1,), (2,), (2,), (4,)],
             '1, 2, 2, 3': [(1,), (2,), (2,), (3,)],
             '1, 2, 3, 4': [(1,), (2,), (3,), (4,)],
             '1, 1, 2, 3': [(1,), (1,), (2,), (3,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(s) holds 90, 80, 80, 70; what does this query return?\n'
              'SELECT DENSE_RANK() OVER (\n'
              '  ORDER BY s DESC)\n'
              'FROM t ORDER BY s DESC;',
  'setup': 'CREATE TABLE t(s); INSERT INTO t VALUES (90),(80),(80),(70);',
  'values': {'1, 2, 2, 3': [(1,), (2,), (2,), (3,)],
             '1, 2, 2, 4': [(1,), (2,), (2,), (4,)],
             '1, 2, 3, 4': [(1,), (2,), (3,), (4,)],
             '1, 2, 3, 3': [(1,), (2,), (3,), (3,)]},
  'ordered': True,
  'transform': None},
 {'question': "emp(dept, sal) holds ('A',10), ('A',20), ('B',5); what does "
              'this return?\n'
              'SELECT SUM(sal) OVER (\n'
              '  PARTITION BY dept)\n'
              'FROM emp ORDER BY dept, sal;',
  'setup': 'CREATE TABLE emp(dept, sal); INSERT INTO emp VALUES '
           "('A',10),('A',20),('B',5);",
  'values': {'30, 30, 5': [(30,), (30,), (5,)],
             '35, 35, 35': [(35,), (35,), (35,)],
             '10, 30, 5': [(10,), (30,), (5,)],
             '30, 5': [(30,), (5,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3, 4; what does this return?\n'
              'SELECT SUM(x) OVER (ORDER BY x)\n'
              'FROM t ORDER BY x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3),(4);',
  'values': {'1, 3, 6, 10': [(1,), (3,), (6,), (10,)],
             '10, 10, 10, 10': [(10,), (10,), (10,), (10,)],
             '1, 2, 3, 4': [(1,), (2,), (3,), (4,)],
             '0, 1, 3, 6': [(0,), (1,), (3,), (6,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 1, 2, 2, 3; what does this return?\n'
              'SELECT SUM(x) OVER (ORDER BY x)\n'
              'FROM t ORDER BY x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(2),(3);',
  'values': {'1, 5, 5, 8': [(1,), (5,), (5,), (8,)],
             '1, 3, 5, 8': [(1,), (3,), (5,), (8,)],
             '8, 8, 8, 8': [(8,), (8,), (8,), (8,)],
             '1, 2, 2, 3': [(1,), (2,), (2,), (3,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 3, 1, 2; what happens when SQLite runs this?\n'
              'SELECT x FROM t\n'
              'WHERE ROW_NUMBER() OVER (\n'
              '  ORDER BY x) = 1;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (3),(1),(2);',
  'values': {'An error: window function in WHERE': 'ERROR:misuse of window '
                                                   'function',
             'It returns 1': [(1,)],
             'It returns 3, 1 and 2': [(3,), (1,), (2,)],
             'It returns no rows': []},
  'ordered': False,
  'transform': None},
 {'question': "emp(dept, sal) holds ('A',10), ('A',20), ('B',5), ('B',9); "
              'what is returned?\n'
              'SELECT sal FROM (SELECT sal,\n'
              'ROW_NUMBER() OVER (PARTITION BY dept\n'
              'ORDER BY sal DESC) rn FROM emp) t\n'
              'WHERE rn = 1;',
  'setup': 'CREATE TABLE emp(dept, sal);INSERT INTO emp VALUES '
           "('A',10),('A',20),('B',5),('B',9);",
  'values': {'20 and 9': [(20,), (9,)],
             '10 and 5': [(10,), (5,)],
             '20 only': [(20,)],
             '20, 10, 9 and 5': [(20,), (10,), (9,), (5,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 4, 5, 6; what does this return?\n'
              'SELECT COUNT(*) OVER () FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (4),(5),(6);',
  'values': {'3, 3, 3': [(3,), (3,), (3,)],
             '3': [(3,)],
             '1, 2, 3': [(1,), (2,), (3,)],
             'An error: GROUP BY is missing': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 3, 1, 2, 1; what does this return?\n'
              'SELECT DISTINCT x FROM t\n'
              'ORDER BY x DESC;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (3),(1),(2),(1);',
  'values': {'3, 2, 1': [(3,), (2,), (1,)],
             '3, 2, 1, 1': [(3,), (2,), (1,), (1,)],
             '1, 2, 3': [(1,), (2,), (3,)],
             '3, 1, 2': [(3,), (1,), (2,)]},
  'ordered': True,
  'transform': None},
 {'question': 'With t(x) holding 1, 2, 3, 4, 5, what does this return?\n'
              'SELECT COUNT(*) FROM t\n'
              'WHERE x BETWEEN 4 AND 2;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3),(4),(5);',
  'values': {'0': [(0,)],
             '3': [(3,)],
             '1': [(1,)],
             'An error: the lower bound comes first': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds one row, 5; what does this return?\n'
              "SELECT CASE WHEN x > 1 THEN 'a'\n"
              "  WHEN x > 3 THEN 'b'\n"
              "  ELSE 'c' END FROM t;",
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (5);',
  'values': {"'a'": [('a',)],
             "'b'": [('b',)],
             "'c'": [('c',)],
             'NULL': [(None,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1 and 2; what does this return?\n'
              'SELECT (SELECT x FROM t\n'
              '  WHERE x > 10) AS v;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2);',
  'values': {'NULL': [(None,)],
             'No rows': [],
             '0': [(0,)],
             'An error: the subquery found no row': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "p(name, age) holds ('Al',30), ('Bo',25), ('Cy',40); what "
              'happens in SQLite?\n'
              'SELECT name FROM p\n'
              'ORDER BY 2 DESC LIMIT 1;',
  'setup': 'CREATE TABLE p(name, age); INSERT INTO p VALUES '
           "('Al',30),('Bo',25),('Cy',40);",
  'values': {'An error: 2 is out of range': 'ERROR:out of range',
             'It returns Cy (oldest)': [('Cy',)],
             'It returns Al (first row)': [('Al',)],
             'It returns Bo (youngest)': [('Bo',)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT 'abc' = 'ABC',\n"
              "  'abc' LIKE 'ABC';",
  'setup': '',
  'values': {'0 and 1': [(0, 1)],
             '1 and 1': [(1, 1)],
             '0 and 0': [(0, 0)],
             '1 and 0': [(1, 0)]},
  'ordered': False,
  'transform': None},
 {'question': "t(x TEXT) holds '10' and '9'; what does this return (SQLite)?\n"
              'SELECT MAX(x) FROM t;',
  'setup': "CREATE TABLE t(x TEXT); INSERT INTO t VALUES ('10'),('9');",
  'values': {"'9'": [('9',)],
             "'10'": [('10',)],
             '10, converted to a number': [(10,)],
             'An error: MAX needs a numeric column': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\nSELECT -7 % 3;',
  'setup': '',
  'values': {'-1': [(-1,)], '2': [(2,)], '1': [(1,)], '-2': [(-2,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              'SELECT ROUND(2.5), ROUND(-2.5);',
  'setup': '',
  'values': {'3.0 and -3.0': [(3.0, -3.0)],
             '2.0 and -2.0': [(2.0, -2.0)],
             '3.0 and -2.0': [(3.0, -2.0)],
             '2.0 and -3.0': [(2.0, -3.0)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              'SELECT NULLIF(5, 5), NULLIF(5, 3);',
  'setup': '',
  'values': {'NULL and 5': [(None, 5)],
             '5 and NULL': [(5, None)],
             '0 and 5': [(0, 5)],
             'NULL and 3': [(None, 3)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT CAST('12abc' AS INTEGER);",
  'setup': '',
  'values': {'12': [(12,)],
             '0': [(0,)],
             'NULL': [(None,)],
             "An error: '12abc' is not an integer": 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT date('2023-03-10',\n"
              "  '-10 days');",
  'setup': '',
  'values': {"'2023-02-28'": [('2023-02-28',)],
             "'2023-02-29'": [('2023-02-29',)],
             "'2023-02-30'": [('2023-02-30',)],
             "'2023-03-00'": [('2023-03-00',)]},
  'ordered': False,
  'transform': None},
 {'question': 't(a, b) holds one row (1, 2); what does this return in '
              'SQLite?\n'
              'UPDATE t SET a = b, b = a;\n'
              'SELECT a, b FROM t;',
  'setup': 'CREATE TABLE t(a, b); INSERT INTO t VALUES (1, 2);',
  'values': {'2 | 1': [(2, 1)],
             '2 | 2': [(2, 2)],
             '1 | 1': [(1, 1)],
             '1 | 2': [(1, 2)]},
  'ordered': False,
  'transform': None},
 {'question': 'c(id) holds 1, 2, 3 and o(cid) holds 1, 1, 2, 4; which ids does '
              'this return?\n'
              'SELECT c.id FROM c\n'
              'LEFT JOIN o ON c.id = o.cid\n'
              'WHERE o.cid IS NULL;',
  'setup': 'CREATE TABLE c(id); INSERT INTO c VALUES (1),(2),(3); CREATE TABLE '
           'o(cid); INSERT INTO o VALUES (1),(1),(2),(4);',
  'values': {'3': [(3,)],
             '4': [(4,)],
             '3 and 4': [(3,), (4,)],
             '1, 2 and 3': [(1,), (2,), (3,)]},
  'ordered': False,
  'transform': None},
 {'question': 'a(id) holds 1, 2 and b(id) holds 2, 3; what does this return '
              '(SQLite 3.39+)?\n'
              'SELECT b.id FROM a\n'
              'RIGHT JOIN b ON a.id = b.id\n'
              'ORDER BY b.id;',
  'setup': 'CREATE TABLE a(id); INSERT INTO a VALUES (1),(2); CREATE TABLE '
           'b(id); INSERT INTO b VALUES (2),(3);',
  'values': {'2, 3': [(2,), (3,)],
             '1, 2': [(1,), (2,)],
             '2': [(2,)],
             '1, 2, 3': [(1,), (2,), (3,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3, 4, 5; what does this return?\n'
              'SELECT COUNT(*) FROM t LIMIT 2;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3),(4),(5);',
  'values': {'5': [(5,)],
             '2': [(2,)],
             '5, 5': [(5,), (5,)],
             'An error: LIMIT needs ORDER BY': 'ERROR'},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3; what does this return (SQLite 3.39+)?\n'
              'SELECT COUNT(*) FROM t\n'
              'HAVING COUNT(*) > 5;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3);',
  'values': {'No rows': [],
             '3': [(3,)],
             'An error: HAVING needs GROUP BY': 'ERROR',
             '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 'emp(name, dept): dept A has Al, Bo, Cy and dept B has Di; '
              'what does this return?\n'
              'SELECT COUNT(*) FROM emp x\n'
              'JOIN emp y ON x.dept = y.dept\n'
              '  AND x.name < y.name;',
  'setup': 'CREATE TABLE emp(name, dept); INSERT INTO emp VALUES '
           "('Al','A'),('Bo','A'),('Cy','A'),('Di','B');",
  'values': {'3': [(3,)], '6': [(6,)], '10': [(10,)], '4': [(4,)]},
  'ordered': False,
  'transform': None},
 {'question': 'p(id) holds 1, 2, 3 and q(v) holds 2, 3; what does this '
              'return?\n'
              'SELECT COUNT(*) FROM p\n'
              'JOIN q ON p.id < q.v;',
  'setup': 'CREATE TABLE p(id); INSERT INTO p VALUES (1),(2),(3); CREATE TABLE '
           'q(v); INSERT INTO q VALUES (2),(3);',
  'values': {'3': [(3,)],
             '2': [(2,)],
             '6': [(6,)],
             'An error: ON needs an = test': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'a(id) holds 1, 2; b(a_id, c_id) holds (1, 10); c(id) holds 10. '
              'What does this return?\n'
              'SELECT COUNT(*) FROM a\n'
              'LEFT JOIN b ON b.a_id = a.id\n'
              'JOIN c ON c.id = b.c_id;',
  'setup': 'CREATE TABLE a(id); INSERT INTO a VALUES (1),(2); CREATE TABLE '
           'b(a_id, c_id); INSERT INTO b VALUES (1,10); CREATE TABLE c(id); '
           'INSERT INTO c VALUES (10);',
  'values': {'1': [(1,)],
             '2': [(2,)],
             '0': [(0,)],
             'An error: LEFT and inner JOIN mixed': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'a(id, x) and b(id, y) each hold one row with id 1; how many '
              'columns does this return (SQLite)?\n'
              'SELECT * FROM a JOIN b USING (id);',
  'setup': "CREATE TABLE a(id, x); INSERT INTO a VALUES (1, 'p'); CREATE TABLE "
           "b(id, y); INSERT INTO b VALUES (1, 'q');",
  'values': {'3': 3, '4': 4, '2': 2, 'An error: id is ambiguous': 'ERROR'},
  'ordered': False,
  'transform': 'width'},
 {'question': "a(id, name) holds (1,'x') and b(id, name) holds (1,'y'); what "
              'does this return?\n'
              'SELECT COUNT(*) FROM a\n'
              'NATURAL JOIN b;',
  'setup': "CREATE TABLE a(id, name); INSERT INTO a VALUES (1,'x'); CREATE "
           "TABLE b(id, name); INSERT INTO b VALUES (1,'y');",
  'values': {'0': [(0,)],
             '1': [(1,)],
             '2': [(2,)],
             'An error: name is ambiguous': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "emp(id, name, boss_id) holds (1,'Ann',NULL), (2,'Bob',1), "
              "(3,'Cy',2); what is returned?\n"
              'SELECT g.name FROM emp e\n'
              'JOIN emp m ON e.boss_id = m.id\n'
              'JOIN emp g ON m.boss_id = g.id;',
  'setup': 'CREATE TABLE emp(id, name, boss_id); INSERT INTO emp VALUES '
           "(1,'Ann',NULL),(2,'Bob',1),(3,'Cy',2);",
  'values': {'Ann': [('Ann',)],
             'Bob': [('Bob',)],
             'Ann and Bob': [('Ann',), ('Bob',)],
             'Cy': [('Cy',)]},
  'ordered': False,
  'transform': None},
 {'question': "t(g, v) holds ('a',1), ('a',NULL), ('b',NULL); what does this "
              'return?\n'
              'SELECT g, COUNT(v) FROM t\n'
              'GROUP BY g ORDER BY g;',
  'setup': 'CREATE TABLE t(g, v); INSERT INTO t VALUES '
           "('a',1),('a',NULL),('b',NULL);",
  'values': {'a | 1 and b | 0': [('a', 1), ('b', 0)],
             'a | 2 and b | 1': [('a', 2), ('b', 1)],
             'a | 1 only': [('a', 1)],
             'a | 1 and b | NULL': [('a', 1), ('b', None)]},
  'ordered': True,
  'transform': None},
 {'question': "sales(region, amt) holds ('N',10), ('N',30), ('S',25), ('S',5); "
              'what does this return?\n'
              'SELECT region FROM sales\n'
              'WHERE amt > 8\n'
              'GROUP BY region\n'
              'HAVING SUM(amt) > 28;',
  'setup': 'CREATE TABLE sales(region, amt); INSERT INTO sales VALUES '
           "('N',10),('N',30),('S',25),('S',5);",
  'values': {'N': [('N',)],
             'S': [('S',)],
             'N and S': [('N',), ('S',)],
             'An error: WHERE and HAVING together': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3, 4, 5, 6; how many rows does this return '
              '(SQLite)?\n'
              'SELECT x % 3, COUNT(*) FROM t\n'
              'GROUP BY x % 3;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3),(4),(5),(6);',
  'values': {'3': 3, '6': 6, '2': 2, '1': 1},
  'ordered': False,
  'transform': 'rowcount'},
 {'question': "emp(name, sal) holds ('A',10), ('B',30), ('C',20); what does "
              'this return in SQLite?\n'
              'SELECT name, MAX(sal) FROM emp;',
  'setup': 'CREATE TABLE emp(name, sal); INSERT INTO emp VALUES '
           "('A',10),('B',30),('C',20);",
  'values': {'B | 30': [('B', 30)],
             'A | 30': [('A', 30)],
             'C | 30': [('C', 30)],
             'An error: name is not grouped': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1 and 2; what does this return (SQLite)?\n'
              'SELECT AVG(x) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2);',
  'values': {'1.5': [(1.5,)], '1': [(1,)], '2': [(2,)], '1.0': [(1.0,)]},
  'ordered': False,
  'transform': None},
 {'question': "t(g, v) holds ('a',1), ('a',1), ('a',2), ('b',1), ('b',1); what "
              'does this return?\n'
              'SELECT g FROM t GROUP BY g\n'
              'HAVING COUNT(DISTINCT v) > 1;',
  'setup': 'CREATE TABLE t(g, v); INSERT INTO t VALUES '
           "('a',1),('a',1),('a',2),('b',1),('b',1);",
  'values': {'a': [('a',)],
             'b': [('b',)],
             'a and b': [('a',), ('b',)],
             'An error: DISTINCT in HAVING': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3, 4, 5; what does this return (SQLite '
              '3.30+)?\n'
              'SELECT COUNT(*) FILTER (WHERE x > 2)\n'
              'FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3),(4),(5);',
  'values': {'3': [(3,)],
             '5': [(5,)],
             '2': [(2,)],
             'An error: FILTER needs an OVER clause': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "t(g) holds 'a', 'b', 'b', 'c'; what does this return "
              '(SQLite)?\n'
              'SELECT g FROM t GROUP BY g\n'
              'ORDER BY COUNT(*) DESC LIMIT 1;',
  'setup': "CREATE TABLE t(g); INSERT INTO t VALUES ('a'),('b'),('b'),('c');",
  'values': {'b': [('b',)],
             'a': [('a',)],
             'c': [('c',)],
             'An error: aggregate in ORDER BY': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(s) holds 90, 80, 80, 70; what does this return?\n'
              'SELECT ROW_NUMBER() OVER (\n'
              '  ORDER BY s DESC)\n'
              'FROM t ORDER BY s DESC;',
  'setup': 'CREATE TABLE t(s); INSERT INTO t VALUES (90),(80),(80),(70);',
  'values': {'1, 2, 3, 4': [(1,), (2,), (3,), (4,)],
             '1, 2, 2, 4': [(1,), (2,), (2,), (4,)],
             '1, 2, 2, 3': [(1,), (2,), (2,), (3,)],
             '1, 1, 2, 3': [(1,), (1,), (2,), (3,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 10, 20, 40; what does this return?\n'
              'SELECT x - LAG(x) OVER (ORDER BY x)\n'
              'FROM t ORDER BY x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (10),(20),(40);',
  'values': {'NULL, 10, 20': [(None,), (10,), (20,)],
             '10, 10, 20': [(10,), (10,), (20,)],
             '0, 10, 20': [(0,), (10,), (20,)],
             '10, 20, NULL': [(10,), (20,), (None,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 10, 20, 40; what does this query return?\n'
              'SELECT LEAD(x, 1, 0) OVER (\n'
              '  ORDER BY x)\n'
              'FROM t ORDER BY x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (10),(20),(40);',
  'values': {'20, 40, 0': [(20,), (40,), (0,)],
             '0, 10, 20': [(0,), (10,), (20,)],
             '20, 40, NULL': [(20,), (40,), (None,)],
             '10, 20, 40': [(10,), (20,), (40,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3, 4; what does this return?\n'
              'SELECT SUM(x) OVER (ORDER BY x\n'
              '  ROWS BETWEEN 1 PRECEDING\n'
              '  AND CURRENT ROW)\n'
              'FROM t ORDER BY x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3),(4);',
  'values': {'1, 3, 5, 7': [(1,), (3,), (5,), (7,)],
             '1, 3, 6, 10': [(1,), (3,), (6,), (10,)],
             '3, 5, 7, 4': [(3,), (5,), (7,), (4,)],
             '1, 2, 3, 4': [(1,), (2,), (3,), (4,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 3, 6, 9; what does this return?\n'
              'SELECT AVG(x) OVER (ORDER BY x\n'
              '  ROWS BETWEEN 1 PRECEDING\n'
              '  AND 1 FOLLOWING)\n'
              'FROM t ORDER BY x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (3),(6),(9);',
  'values': {'4.5, 6.0, 7.5': [(4.5,), (6.0,), (7.5,)],
             '3.0, 4.5, 6.0': [(3.0,), (4.5,), (6.0,)],
             '6.0, 6.0, 6.0': [(6.0,), (6.0,), (6.0,)],
             '3.0, 6.0, 9.0': [(3.0,), (6.0,), (9.0,)]},
  'ordered': True,
  'transform': None},
 {'question': "emp(dept, sal) holds ('A',10), ('A',20), ('B',5), ('B',7); "
              'what does this return?\n'
              'SELECT SUM(sal) OVER (PARTITION BY dept\n'
              '  ORDER BY sal)\n'
              'FROM emp ORDER BY dept, sal;',
  'setup': 'CREATE TABLE emp(dept, sal); INSERT INTO emp VALUES '
           "('A',10),('A',20),('B',5),('B',7);",
  'values': {'10, 30, 5, 12': [(10,), (30,), (5,), (12,)],
             '10, 30, 35, 42': [(10,), (30,), (35,), (42,)],
             '30, 30, 12, 12': [(30,), (30,), (12,), (12,)],
             '10, 20, 5, 7': [(10,), (20,), (5,), (7,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3, 4, 5; what does this return?\n'
              'SELECT NTILE(2) OVER (ORDER BY x)\n'
              'FROM t ORDER BY x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3),(4),(5);',
  'values': {'1, 1, 1, 2, 2': [(1,), (1,), (1,), (2,), (2,)],
             '1, 1, 2, 2, 2': [(1,), (1,), (2,), (2,), (2,)],
             '1, 2, 1, 2, 1': [(1,), (2,), (1,), (2,), (1,)],
             '1, 1, 2, 2, NULL': [(1,), (1,), (2,), (2,), (None,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3; what does this return?\n'
              'SELECT LAST_VALUE(x) OVER (\n'
              '  ORDER BY x)\n'
              'FROM t ORDER BY x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3);',
  'values': {'1, 2, 3': [(1,), (2,), (3,)],
             '3, 3, 3': [(3,), (3,), (3,)],
             '1, 1, 1': [(1,), (1,), (1,)],
             'NULL, NULL, 3': [(None,), (None,), (3,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3; what does this query return?\n'
              'SELECT LAST_VALUE(x) OVER (\n'
              '  ORDER BY x ROWS BETWEEN\n'
              '  UNBOUNDED PRECEDING AND\n'
              '  UNBOUNDED FOLLOWING)\n'
              'FROM t ORDER BY x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3);',
  'values': {'3, 3, 3': [(3,), (3,), (3,)],
             '1, 2, 3': [(1,), (2,), (3,)],
             '1, 1, 1': [(1,), (1,), (1,)],
             'NULL, NULL, 3': [(None,), (None,), (3,)]},
  'ordered': True,
  'transform': None},
 {'question': "t(g, v) holds ('a',5), ('b',3), ('b',4), ('c',1); what does "
              'this return?\n'
              'SELECT RANK() OVER (\n'
              '  ORDER BY SUM(v) DESC)\n'
              'FROM t GROUP BY g ORDER BY g;',
  'setup': 'CREATE TABLE t(g, v); INSERT INTO t VALUES '
           "('a',5),('b',3),('b',4),('c',1);",
  'values': {'2, 1, 3': [(2,), (1,), (3,)],
             '2, 3, 1': [(2,), (3,), (1,)],
             'An error: SUM inside OVER': 'ERROR',
             '2, 1, 1, 3': [(2,), (1,), (1,), (3,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 1, 2, 4, 5; what does this return (SQLite 3.28+)?\n'
              'SELECT SUM(x) OVER (ORDER BY x\n'
              '  RANGE BETWEEN 1 PRECEDING\n'
              '  AND CURRENT ROW)\n'
              'FROM t ORDER BY x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(4),(5);',
  'values': {'1, 3, 6, 9': [(1,), (3,), (6,), (9,)],
             '1, 3, 7, 12': [(1,), (3,), (7,), (12,)],
             '1, 3, 4, 9': [(1,), (3,), (4,), (9,)],
             'An error: RANGE takes no offset': 'ERROR'},
  'ordered': True,
  'transform': None},
 {'question': 'emp(sal) holds 30, 30, 20, 10; what does this return?\n'
              'SELECT CUME_DIST() OVER (\n'
              '  ORDER BY sal DESC)\n'
              'FROM emp ORDER BY sal DESC;',
  'setup': 'CREATE TABLE emp(sal); INSERT INTO emp VALUES (30),(30),(20),(10);',
  'values': {'0.5, 0.5, 0.75, 1.0': [(0.5,), (0.5,), (0.75,), (1.0,)],
             '0.25, 0.5, 0.75, 1.0': [(0.25,), (0.5,), (0.75,), (1.0,)],
             '0.25, 0.25, 0.75, 1.0': [(0.25,), (0.25,), (0.75,), (1.0,)],
             '1.0, 1.0, 0.5, 0.25': [(1.0,), (1.0,), (0.5,), (0.25,)]},
  'ordered': True,
  'transform': None},
 {'question': 'emp(sal) holds 30, 30, 20; what does this query return?\n'
              'SELECT RANK() OVER ()\n'
              'FROM emp;',
  'setup': 'CREATE TABLE emp(sal); INSERT INTO emp VALUES (30),(30),(20);',
  'values': {'1, 2, 3': [(1,), (2,), (3,)],
             '1, 1, 1': [(1,), (1,), (1,)],
             'An error: RANK needs ORDER BY': 'ERROR',
             '1, 1, 3': [(1,), (1,), (3,)]},
  'ordered': False,
  'transform': None},
 {'question': "emp(dept, sal) holds ('A',10), ('A',20), ('B',5); what does "
              'this return?\n'
              'SELECT LAG(sal) OVER (PARTITION BY dept\n'
              '  ORDER BY sal)\n'
              'FROM emp ORDER BY dept, sal;',
  'setup': 'CREATE TABLE emp(dept, sal); INSERT INTO emp VALUES '
           "('A',10),('A',20),('B',5);",
  'values': {'NULL, 10, NULL': [(None,), (10,), (None,)],
             'NULL, 10, 20': [(None,), (10,), (20,)],
             '10, NULL, NULL': [(10,), (None,), (None,)],
             'NULL, NULL, NULL': [(None,), (None,), (None,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3, 4, 5; what does this return?\n'
              'WITH c AS (SELECT x FROM t\n'
              '  WHERE x > 3)\n'
              'SELECT COUNT(*) FROM c p, c q;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3),(4),(5);',
  'values': {'4': [(4,)],
             '2': [(2,)],
             '25': [(25,)],
             'An error: c is used twice': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              'WITH RECURSIVE n(i) AS (\n'
              '  SELECT 1 UNION ALL\n'
              '  SELECT i + 1 FROM n WHERE i < 5)\n'
              'SELECT SUM(i) FROM n;',
  'setup': '',
  'values': {'15': [(15,)],
             '10': [(10,)],
             '21': [(21,)],
             'It never stops': None},
  'ordered': False,
  'transform': None},
 {'question': 'e(a, b) holds (1, 2) and (2, 1); what does this return in '
              'SQLite?\n'
              'WITH RECURSIVE r(n) AS (\n'
              '  SELECT 1 UNION\n'
              '  SELECT b FROM e JOIN r ON e.a = r.n)\n'
              'SELECT COUNT(*) FROM r;',
  'setup': 'CREATE TABLE e(a, b); INSERT INTO e VALUES (1,2),(2,1);',
  'values': {'2': [(2,)], '1': [(1,)], '3': [(3,)], 'It never stops': None},
  'ordered': False,
  'transform': None},
 {'question': 'e(id, boss) holds (1,NULL), (2,1), (3,2), (4,1); what does this '
              'return?\n'
              'WITH RECURSIVE s(id) AS (SELECT 1\n'
              '  UNION ALL SELECT e.id FROM e\n'
              '  JOIN s ON e.boss = s.id)\n'
              'SELECT COUNT(*) FROM s;',
  'setup': 'CREATE TABLE e(id, boss); INSERT INTO e VALUES '
           '(1,NULL),(2,1),(3,2),(4,1);',
  'values': {'4': [(4,)], '2': [(2,)], '3': [(3,)], '1': [(1,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              'WITH RECURSIVE f(a, b) AS (\n'
              '  SELECT 0, 1 UNION ALL\n'
              '  SELECT b, a + b FROM f WHERE b < 10)\n'
              'SELECT MAX(a) FROM f;',
  'setup': '',
  'values': {'8': [(8,)], '13': [(13,)], '5': [(5,)], '21': [(21,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does the second SELECT do in SQLite?\n'
              'WITH c AS (SELECT 1 AS x)\n'
              '  SELECT x FROM c;\n'
              'SELECT x FROM c;',
  'setup': '',
  'values': {'Fails: no such table c': 'ERROR:no such table',
             'Returns 1': [(1,)],
             'Returns no rows': [],
             'Returns NULL': [(None,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, NULL, 3 and u(y) holds 1; what does this return?\n'
              'SELECT COUNT(*) FROM t\n'
              'WHERE NOT EXISTS (SELECT 1 FROM u\n'
              '  WHERE u.y = t.x);',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(NULL),(3); CREATE '
           'TABLE u(y); INSERT INTO u VALUES (1);',
  'values': {'2': [(2,)], '0': [(0,)], '3': [(3,)], '1': [(1,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 2, NULL and u(y) is empty; what does this '
              'return?\n'
              'SELECT COUNT(*) FROM t\n'
              'WHERE x NOT IN (SELECT y FROM u);',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(NULL); CREATE '
           'TABLE u(y);',
  'values': {'3': [(3,)],
             '2': [(2,)],
             '0': [(0,)],
             'An error: NOT IN on an empty set': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 5 and 7, and u holds one row; what does this '
              'return in SQLite?\n'
              'SELECT (SELECT x FROM t\n'
              '  ORDER BY x DESC) FROM u;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (5),(7); CREATE TABLE '
           'u(y); INSERT INTO u VALUES (0);',
  'values': {'7': [(7,)],
             '5': [(5,)],
             'An error: more than one row': 'ERROR',
             '5 and 7': [(5,), (7,)]},
  'ordered': False,
  'transform': None},
 {'question': 'c(id) holds 1, 2, 3 and o(cid, amt) holds (1,50), (1,5), '
              '(3,20); what does this return?\n'
              'SELECT id FROM c WHERE EXISTS\n'
              '(SELECT 1 FROM o WHERE o.cid = c.id\n'
              '  AND o.amt > 30);',
  'setup': 'CREATE TABLE c(id); INSERT INTO c VALUES (1),(2),(3); CREATE '
           'TABLE o(cid, amt); INSERT INTO o VALUES (1,50),(1,5),(3,20);',
  'values': {'1': [(1,)],
             '1 and 3': [(1,), (3,)],
             '1, 1 and 3': [(1,), (1,), (3,)],
             '2 and 3': [(2,), (3,)]},
  'ordered': False,
  'transform': None},
 {'question': "o(cid, d) holds (1,'Jan'), (1,'Mar'), (2,'Feb'), (2,'Feb'); "
              'what does this return?\n'
              'SELECT COUNT(*) FROM o WHERE d =\n'
              '  (SELECT MAX(d) FROM o o2\n'
              '   WHERE o2.cid = o.cid);',
  'setup': 'CREATE TABLE o(cid, d); INSERT INTO o VALUES '
           "(1,'Jan'),(1,'Mar'),(2,'Feb'),(2,'Feb');",
  'values': {'3': [(3,)], '2': [(2,)], '4': [(4,)], '1': [(1,)]},
  'ordered': False,
  'transform': None},
 {'question': "What does this return in SQLite?\nSELECT 'ab' || NULL;",
  'setup': '',
  'values': {'NULL': [(None,)],
             "'ab'": [('ab',)],
             "'abNULL'": [('abNULL',)],
             'An error: cannot concatenate NULL': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              'SELECT 1 IN (1, NULL),\n'
              '  2 IN (1, NULL);',
  'setup': '',
  'values': {'1 and NULL': [(1, None)],
             '1 and 0': [(1, 0)],
             'NULL and NULL': [(None, None)],
             'NULL and 0': [(None, 0)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1 and NULL; what does this return?\n'
              'SELECT COUNT(*) FROM t\n'
              'WHERE NOT (x = 1);',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(NULL);',
  'values': {'0': [(0,)],
             '1': [(1,)],
             '2': [(2,)],
             'An error: NOT applied to NULL': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              'SELECT NULL IS NULL, NULL IS 1;',
  'setup': '',
  'values': {'1 and 0': [(1, 0)],
             '1 and NULL': [(1, None)],
             'NULL and NULL': [(None, None)],
             '1 and 1': [(1, 1)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 3, NULL, 1; what does this return (SQLite 3.30+)?\n'
              'SELECT x FROM t\n'
              'ORDER BY x NULLS LAST;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (3),(NULL),(1);',
  'values': {'1, 3, NULL': [(1,), (3,), (None,)],
             'NULL, 1, 3': [(None,), (1,), (3,)],
             '3, 1, NULL': [(3,), (1,), (None,)],
             'An error: SQLite has no NULLS LAST': 'ERROR'},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds NULL, 2, 5; what does this return?\n'
              'SELECT MIN(x) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (NULL),(2),(5);',
  'values': {'2': [(2,)], 'NULL': [(None,)], '0': [(0,)], '5': [(5,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(a, b) holds (1, NULL) and (2, 3); what does this return?\n'
              'SELECT SUM(a + b) FROM t;',
  'setup': 'CREATE TABLE t(a, b); INSERT INTO t VALUES (1,NULL),(2,3);',
  'values': {'5': [(5,)], '6': [(6,)], 'NULL': [(None,)], '3': [(3,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 2, NULL; what does this return?\n'
              'SELECT COUNT(*) FROM t\n'
              'WHERE COALESCE(x, 0) <> 1;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(NULL);',
  'values': {'2': [(2,)], '1': [(1,)], '3': [(3,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds one row, NULL; what does this return?\n'
              "SELECT CASE x WHEN NULL THEN 'null'\n"
              "  ELSE 'other' END FROM t;",
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (NULL);',
  'values': {"'other'": [('other',)],
             "'null'": [('null',)],
             'NULL': [(None,)],
             'An error: WHEN NULL is not allowed': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds NULL, NULL; what does this return in SQLite?\n'
              'SELECT total(x) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (NULL),(NULL);',
  'values': {'NULL': [(None,)],
             '0': [(0,)],
             '0.0': [(0.0,)],
             'An error: no such function: total': 'ERROR:no such function'},
  'ordered': False,
  'transform': None},
 {'question': 't(id INTEGER PRIMARY KEY, v) is empty; what does this return in '
              'SQLite?\n'
              "INSERT INTO t(v) VALUES ('a');\n"
              "INSERT INTO t VALUES (10, 'b');\n"
              "INSERT INTO t(v) VALUES ('c');\n"
              'SELECT MAX(id) FROM t;',
  'setup': 'CREATE TABLE t(id INTEGER PRIMARY KEY, v);',
  'values': {'11': [(11,)], '3': [(3,)], '2': [(2,)], '10': [(10,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(id INTEGER PRIMARY KEY, v) is empty; what does this query '
              'return in SQLite?\n'
              "INSERT INTO t VALUES (NULL, 'a');\n"
              'SELECT id FROM t;',
  'setup': 'CREATE TABLE t(id INTEGER PRIMARY KEY, v);',
  'values': {'1': [(1,)],
             'NULL': [(None,)],
             '0': [(0,)],
             'An error: NOT NULL failed': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this script return in SQLite?\n'
              'CREATE TABLE p(k TEXT PRIMARY KEY, v);\n'
              "INSERT INTO p(v) VALUES ('a'), ('b');\n"
              'SELECT COUNT(*) FROM p\n'
              '  WHERE k IS NULL;',
  'setup': '',
  'values': {'2': [(2,)],
             '1': [(1,)],
             '0': [(0,)],
             'An error: TEXT cannot be a PRIMARY KEY': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'With foreign keys on, p(id PRIMARY KEY) and c(pid REFERENCES '
              'p(id)) are empty; what happens?\n'
              'BEGIN; PRAGMA foreign_keys = OFF;\n'
              'INSERT INTO c VALUES (99);\n'
              'COMMIT;\n'
              'SELECT COUNT(*) FROM c;',
  'setup': 'PRAGMA foreign_keys = ON; CREATE TABLE p(id PRIMARY KEY); CREATE '
           'TABLE c(pid REFERENCES p(id));',
  'values': {'All succeed; c keeps the row': [(1,)],
             'The INSERT fails; c stays empty': [(0,)],
             'The PRAGMA line raises an error': None,
             'The COMMIT fails: FOREIGN KEY': None},
  'ordered': False,
  'transform': None},
 {'question': 'With foreign keys on, p(id) holds 1 and c(pid) references '
              'p(id); what does this return (SQLite)?\n'
              'INSERT INTO c VALUES (NULL);\n'
              'SELECT COUNT(*) FROM c;',
  'setup': 'PRAGMA foreign_keys = ON; CREATE TABLE p(id INTEGER PRIMARY KEY); '
           'INSERT INTO p VALUES (1); CREATE TABLE c(pid REFERENCES p(id));',
  'values': {'1': [(1,)],
             '0': [(0,)],
             'An error: pid cannot be NULL': 'ERROR',
             'An error: FOREIGN KEY constraint failed': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'With foreign keys on, p(id) holds 1 and c(pid) references '
              'p(id) ON DELETE SET NULL and holds 1, 1. What is returned?\n'
              'DELETE FROM p;\n'
              'SELECT COUNT(*), COUNT(pid) FROM c;',
  'setup': 'PRAGMA foreign_keys = ON; CREATE TABLE p(id INTEGER PRIMARY '
           'KEY); INSERT INTO p VALUES (1); CREATE TABLE c(pid REFERENCES '
           'p(id) ON DELETE SET NULL); INSERT INTO c VALUES (1),(1);',
  'values': {'2 and 0': [(2, 0)],
             '0 and 0': [(0, 0)],
             '2 and 2': [(2, 2)],
             '1 and 0': [(1, 0)]},
  'ordered': False,
  'transform': None},
 {'question': 'With foreign keys on, p(id) holds 1 and c(pid) references '
              'p(id) with no ON DELETE action and holds 1. What happens '
              '(SQLite)?\n'
              'DELETE FROM p;',
  'setup': 'PRAGMA foreign_keys = ON; CREATE TABLE p(id INTEGER PRIMARY '
           'KEY); INSERT INTO p VALUES (1); CREATE TABLE c(pid REFERENCES '
           'p(id)); INSERT INTO c VALUES (1);',
  'values': {'An error: FOREIGN KEY constraint failed': 'ERROR:FOREIGN KEY '
                                                        'constraint failed',
             'p is emptied; c keeps its row': None,
             'p and c are both emptied': None,
             'p is emptied; c.pid becomes NULL': None},
  'ordered': False,
  'transform': None},
 {'question': 'r(lo, hi, CHECK (lo <= hi)) is empty; what does this return in '
              'SQLite?\n'
              'INSERT INTO r VALUES (1, 2);\n'
              'INSERT INTO r VALUES (3, 2);\n'
              'INSERT INTO r VALUES (2, 2);\n'
              'SELECT COUNT(*) FROM r;',
  'setup': 'CREATE TABLE r(lo, hi, CHECK (lo <= hi));',
  'values': {'2': [(2,)], '1': [(1,)], '3': [(3,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this script return in SQLite?\n'
              'CREATE TABLE t(a,b NOT NULL DEFAULT 0);\n'
              'INSERT INTO t(a) VALUES (1);\n'
              'INSERT INTO t VALUES (2, NULL);\n'
              'SELECT COUNT(*) FROM t;',
  'setup': '',
  'values': {'1': [(1,)],
             '2': [(2,)],
             '0': [(0,)],
             'An error: NOT NULL clashes with DEFAULT': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              'CREATE TABLE t(n INTEGER);\n'
              "INSERT INTO t VALUES ('12');\n"
              'SELECT typeof(n) FROM t;',
  'setup': '',
  'values': {"'integer'": [('integer',)],
             "'text'": [('text',)],
             "'real'": [('real',)],
             'An error: text in an INTEGER column': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this query return in SQLite?\n'
              'CREATE TABLE t(n INTEGER);\n'
              "INSERT INTO t VALUES ('abc');\n"
              'SELECT typeof(n) FROM t;',
  'setup': '',
  'values': {"'text'": [('text',)],
             "'integer'": [('integer',)],
             "'null'": [('null',)],
             'An error: datatype mismatch': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What happens when SQLite 3.37+ runs this?\n'
              'CREATE TABLE t(n INTEGER) STRICT;\n'
              "INSERT INTO t VALUES ('abc');",
  'setup': '',
  'values': {'An error: wrong type for n': 'ERROR:cannot store TEXT',
             "It stores 'abc' as text": None,
             'It stores 0 in n instead': None,
             'It stores NULL in n instead': None},
  'ordered': False,
  'transform': None},
 {'question': 'In SQLite 3.40, what is the detail text of this plan?\n'
              'CREATE TABLE t(a, b);\n'
              'CREATE INDEX i ON t(b);\n'
              'EXPLAIN QUERY PLAN\n'
              'SELECT * FROM t WHERE a = 1 AND b = 2;',
  'setup': '',
  'values': {'SEARCH t USING INDEX i (b=?)': [('SEARCH t USING INDEX i '
                                               '(b=?)',)],
             'SCAN t USING INDEX i': [('SCAN t USING INDEX i',)],
             'SEARCH t USING INDEX i (a=? AND b=?)': [('SEARCH t USING INDEX i '
                                                       '(a=? AND b=?)',)],
             'SEARCH t USING COVERING INDEX i (b=?)': [('SEARCH t USING '
                                                        'COVERING INDEX i '
                                                        '(b=?)',)]},
  'ordered': False,
  'transform': 'eqp'},
 {'question': 'In SQLite 3.40, what is the detail text of this plan?\n'
              'CREATE TABLE t(a, b, c);\n'
              'CREATE INDEX i ON t(a, b);\n'
              'EXPLAIN QUERY PLAN\n'
              'SELECT c FROM t WHERE a > 5;',
  'setup': '',
  'values': {'SEARCH t USING INDEX i (a>?)': [('SEARCH t USING INDEX i '
                                               '(a>?)',)],
             'SCAN t': [('SCAN t',)],
             'SEARCH t USING INDEX i (a=?)': [('SEARCH t USING INDEX i '
                                               '(a=?)',)],
             'SCAN t USING INDEX i': [('SCAN t USING INDEX i',)]},
  'ordered': False,
  'transform': 'eqp'},
 {'question': 't(id INTEGER PRIMARY KEY, v) exists; in SQLite 3.40, what '
              'follows "SEARCH t" in the detail text of this plan?\n'
              'EXPLAIN QUERY PLAN\n'
              'SELECT v FROM t WHERE id = 5;',
  'setup': 'CREATE TABLE t(id INTEGER PRIMARY KEY, v);',
  'values': {'USING INTEGER PRIMARY KEY (rowid=?)': [('SEARCH t USING INTEGER '
                                                       'PRIMARY KEY (rowid=?)',)],
             'USING INTEGER PRIMARY KEY (id=?)': [('SEARCH t USING INTEGER '
                                                   'PRIMARY KEY (id=?)',)],
             'USING INDEX sqlite_autoindex_t_1 (id=?)': [('SEARCH t USING '
                                                          'INDEX '
                                                          'sqlite_autoindex_t_1 '
                                                          '(id=?)',)],
             'USING COVERING INDEX id (id=?)': [('SEARCH t USING COVERING '
                                                 'INDEX id (id=?)',)]},
  'ordered': False,
  'transform': 'eqp'},
 {'question': 'In SQLite 3.40, what is the detail text of this plan?\n'
              'CREATE TABLE t(a, b);\n'
              'CREATE INDEX i ON t(a);\n'
              'EXPLAIN QUERY PLAN\n'
              'SELECT * FROM t ORDER BY a;',
  'setup': '',
  'values': {'SCAN t USING INDEX i': [('SCAN t USING INDEX i',)],
             'SCAN t USING COVERING INDEX i': [('SCAN t USING COVERING INDEX '
                                                'i',)],
             'SCAN t; USE TEMP B-TREE FOR ORDER BY': [('SCAN t',),
                                                      ('USE TEMP B-TREE FOR '
                                                       'ORDER BY',)],
             'SEARCH t USING INDEX i (a=?)': [('SEARCH t USING INDEX i '
                                               '(a=?)',)]},
  'ordered': False,
  'transform': 'eqp'},
 {'question': 'In SQLite 3.40, what is the detail text of this plan?\n'
              'CREATE TABLE t(name);\n'
              'CREATE INDEX i ON t(lower(name));\n'
              'EXPLAIN QUERY PLAN\n'
              'SELECT * FROM t\n'
              "  WHERE lower(name) = 'bo';",
  'setup': '',
  'values': {'SEARCH t USING INDEX i (<expr>=?)': [('SEARCH t USING INDEX i '
                                                    '(<expr>=?)',)],
             'SCAN t': [('SCAN t',)],
             'SEARCH t USING INDEX i (name=?)': [('SEARCH t USING INDEX i '
                                                  '(name=?)',)],
             'SCAN t USING INDEX i': [('SCAN t USING INDEX i',)]},
  'ordered': False,
  'transform': 'eqp'},
 {'question': 'In SQLite 3.40, what is the detail text of this plan?\n'
              'CREATE TABLE o(st, d);\n'
              'CREATE INDEX i ON o(d) WHERE st = 1;\n'
              'EXPLAIN QUERY PLAN\n'
              'SELECT * FROM o WHERE d = 5;',
  'setup': '',
  'values': {'SCAN o': [('SCAN o',)],
             'SEARCH o USING INDEX i (d=?)': [('SEARCH o USING INDEX i '
                                               '(d=?)',)],
             'SEARCH o USING INDEX i (d=? AND st=?)': [('SEARCH o USING INDEX '
                                                        'i (d=? AND st=?)',)],
             'SCAN o USING INDEX i': [('SCAN o USING INDEX i',)]},
  'ordered': False,
  'transform': 'eqp'},
 {'question': 't(x) is empty; what does the final SELECT return in SQLite?\n'
              'BEGIN; INSERT INTO t VALUES (7);\n'
              'COMMIT;\n'
              'ROLLBACK;\n'
              'SELECT x FROM t;',
  'setup': 'CREATE TABLE t(x);',
  'values': {'7': [(7,)],
             'An empty result; ROLLBACK undid it': [],
             'An error: the script stops at ROLLBACK': 'ERROR',
             'NULL': [(None,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x UNIQUE) is empty; what does this return in SQLite?\n'
              'BEGIN;\n'
              'INSERT INTO t VALUES (1);\n'
              'INSERT INTO t VALUES (1);\n'
              'INSERT INTO t VALUES (2);\n'
              'COMMIT; SELECT COUNT(*) FROM t;',
  'setup': 'CREATE TABLE t(x UNIQUE);',
  'values': {'2': [(2,)], '0': [(0,)], '1': [(1,)], '3': [(3,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds one row; what is returned in SQLite?\n'
              'BEGIN; SAVEPOINT s;\n'
              'INSERT INTO t VALUES (2);\n'
              'RELEASE s;\n'
              'ROLLBACK;\n'
              'SELECT COUNT(*) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1);',
  'values': {'1': [(1,)],
             '2': [(2,)],
             'An error: ROLLBACK after RELEASE fails': 'ERROR',
             '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds one row; what happens when SQLite runs this?\n'
              'CREATE VIEW v AS SELECT x FROM t;\n'
              'INSERT INTO v VALUES (5);',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1);',
  'values': {'An error: cannot modify a view': 'ERROR:cannot modify',
             't gets a row with 5': None,
             'v stores 5 apart from t': None,
             'Nothing; 0 rows are changed': None},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds one row; what happens in SQLite at the last line?\n'
              'CREATE VIEW v AS SELECT x FROM t;\n'
              'DROP TABLE t;\n'
              'SELECT * FROM v;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1);',
  'values': {'An error: no such table': 'ERROR:no such table',
             'It returns the old row': [(1,)],
             'It returns no rows': [],
             'An error at DROP TABLE': None},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds one row; what happens in SQLite 3.25+?\n'
              'ALTER TABLE t RENAME COLUMN x TO y;\n'
              'SELECT x FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1);',
  'values': {'An error: no such column: x': 'ERROR:no such column',
             "It returns the row's value": [(1,)],
             'It returns NULL': [(None,)],
             'An error at ALTER TABLE': None},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds rows; what happens when SQLite runs this?\n'
              'ALTER TABLE t ADD COLUMN z NOT NULL;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1);',
  'values': {'An error: NOT NULL needs a default': 'ERROR:NOT NULL',
             'z is added; old rows get NULL': None,
             'z is added; old rows get 0': None,
             "z is added; old rows get ''": None},
  'ordered': False,
  'transform': None},
 {'question': 'What happens when SQLite runs this?\n'
              'CREATE TABLE t(x);\n'
              'CREATE TABLE IF NOT EXISTS t(x, y);\n'
              'INSERT INTO t VALUES (1, 2);',
  'setup': '',
  'values': {'An error: t has 1 column': 'ERROR:has 1 columns',
             'The row (1, 2) is stored': None,
             't is replaced, then the row stored': None,
             'An error at the second CREATE': None},
  'ordered': False,
  'transform': None},
 {'question': 'a(x, y) holds 3 rows; what does this return (SQLite)?\n'
              'CREATE TABLE b AS\n'
              '  SELECT * FROM a WHERE 0;\n'
              'SELECT COUNT(*)\n'
              "  FROM pragma_table_info('b');",
  'setup': 'CREATE TABLE a(x, y); INSERT INTO a VALUES (1,1),(2,2),(3,3);',
  'values': {'2': [(2,)],
             '0': [(0,)],
             '3': [(3,)],
             'An error: no rows to take types from': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite 3.31+?\n'
              'CREATE TABLE t(a, b AS (a * 2));\n'
              'INSERT INTO t(a) VALUES (3);\n'
              'SELECT b FROM t;',
  'setup': '',
  'values': {'6': [(6,)],
             'NULL': [(None,)],
             '3': [(3,)],
             'An error: no value given for b': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(k PRIMARY KEY, n) holds (1, 1); what does this return '
              '(SQLite)?\n'
              'INSERT INTO t VALUES (1, 5)\n'
              '  ON CONFLICT (k) DO NOTHING;\n'
              'SELECT n FROM t;',
  'setup': 'CREATE TABLE t(k PRIMARY KEY, n); INSERT INTO t VALUES (1, 1);',
  'values': {'1': [(1,)],
             '5': [(5,)],
             'An error: UNIQUE constraint failed': 'ERROR:UNIQUE',
             '1 and 5': [(1,), (5,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(k PRIMARY KEY, n DEFAULT 9) holds (1, 1); what does this '
              'query return (SQLite)?\n'
              'INSERT INTO t(k) VALUES (1)\n'
              '  ON CONFLICT (k) DO UPDATE\n'
              '  SET n = excluded.n;\n'
              'SELECT n FROM t;',
  'setup': 'CREATE TABLE t(k PRIMARY KEY, n DEFAULT 9); INSERT INTO t VALUES '
           '(1, 1);',
  'values': {'1': [(1,)],
             'NULL': [(None,)],
             'An error: no such column: excluded.n': 'ERROR',
             '9': [(9,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(k PRIMARY KEY, n) holds (1, 1); what does this return in '
              'SQLite?\n'
              'INSERT INTO t VALUES (1, 5)\n'
              '  ON CONFLICT (k) DO UPDATE\n'
              '  SET n = n + excluded.n;\n'
              'SELECT n FROM t;',
  'setup': 'CREATE TABLE t(k PRIMARY KEY, n); INSERT INTO t VALUES (1, 1);',
  'values': {'6': [(6,)], '5': [(5,)], '1': [(1,)], '2': [(2,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(k PRIMARY KEY, n) holds (1, 4); what does this print '
              '(SQLite)?\n'
              'INSERT INTO t VALUES (1, 2)\n'
              '  ON CONFLICT (k) DO UPDATE\n'
              '  SET n = excluded.n\n'
              '  WHERE excluded.n > t.n;\n'
              'SELECT n FROM t;',
  'setup': 'CREATE TABLE t(k PRIMARY KEY, n); INSERT INTO t VALUES (1, 4);',
  'values': {'4': [(4,)],
             '2': [(2,)],
             'An error: WHERE not allowed in DO UPDATE': 'ERROR',
             '6': [(6,)]},
  'ordered': False,
  'transform': None},
 {'question': "t(k PRIMARY KEY, a, b) holds (1,'x','y'); what does this return "
              '(SQLite)?\n'
              'INSERT OR REPLACE INTO t(k, a)\n'
              "  VALUES (1, 'z');\n"
              'SELECT a, b FROM t;',
  'setup': 'CREATE TABLE t(k PRIMARY KEY, a, b); INSERT INTO t VALUES '
           "(1,'x','y');",
  'values': {"'z' | NULL": [('z', None)],
             "'z' | 'y'": [('z', 'y')],
             "'x' | 'y'": [('x', 'y')],
             "'x' | 'y' and 'z' | NULL": [('x', 'y'), ('z', None)]},
  'ordered': False,
  'transform': None},
 {'question': 't(k PRIMARY KEY, n) is empty; what happens when SQLite runs '
              'this?\n'
              'INSERT INTO t VALUES (1, 1)\n'
              '  ON CONFLICT (n) DO NOTHING;',
  'setup': 'CREATE TABLE t(k PRIMARY KEY, n);',
  'values': {'An error: no UNIQUE constraint on n': 'ERROR:does not match',
             'The row is inserted normally': None,
             'The row is skipped silently': None,
             'An error: DO NOTHING takes no target': None},
  'ordered': False,
  'transform': None},
 {'question': 't(k PRIMARY KEY, n) is empty; what does this return in SQLite?\n'
              'INSERT INTO t VALUES (1,1),(1,1),(2,1)\n'
              '  ON CONFLICT (k) DO UPDATE\n'
              '  SET n = n + 1;\n'
              'SELECT SUM(n) FROM t;',
  'setup': 'CREATE TABLE t(k PRIMARY KEY, n);',
  'values': {'3': [(3,)],
             '2': [(2,)],
             '4': [(4,)],
             'An error: row 1 is updated twice': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'a(x) holds 1, 2, 2 and b(x) holds 2, 3; what does this '
              'return?\n'
              'SELECT COUNT(*) FROM (\n'
              '  SELECT x FROM a UNION\n'
              '  SELECT x FROM b) u;',
  'setup': 'CREATE TABLE a(x); INSERT INTO a VALUES (1),(2),(2); CREATE '
           'TABLE b(x); INSERT INTO b VALUES (2),(3);',
  'values': {'3': [(3,)], '5': [(5,)], '4': [(4,)], '2': [(2,)]},
  'ordered': False,
  'transform': None},
 {'question': 'a(x) holds 1, 2, 2 and b(x) holds 2, 3; what does this query '
              'return?\n'
              'SELECT COUNT(*) FROM (\n'
              '  SELECT x FROM a UNION ALL\n'
              '  SELECT x FROM b) u;',
  'setup': 'CREATE TABLE a(x); INSERT INTO a VALUES (1),(2),(2); CREATE '
           'TABLE b(x); INSERT INTO b VALUES (2),(3);',
  'values': {'5': [(5,)], '3': [(3,)], '4': [(4,)], '2': [(2,)]},
  'ordered': False,
  'transform': None},
 {'question': 'a(x) holds 1, 2, 2 and b(x) holds 2, 3; what does this '
              'return?\n'
              'SELECT x FROM a INTERSECT\n'
              'SELECT x FROM b;',
  'setup': 'CREATE TABLE a(x); INSERT INTO a VALUES (1),(2),(2); CREATE '
           'TABLE b(x); INSERT INTO b VALUES (2),(3);',
  'values': {'2': [(2,)],
             '2 and 2': [(2,), (2,)],
             '1, 2, 3': [(1,), (2,), (3,)],
             '1 and 3': [(1,), (3,)]},
  'ordered': False,
  'transform': None},
 {'question': 'a(x) holds 1, 2, 2 and b(x) holds 2, 3; what does this query '
              'return?\n'
              'SELECT x FROM a EXCEPT\n'
              'SELECT x FROM b;',
  'setup': 'CREATE TABLE a(x); INSERT INTO a VALUES (1),(2),(2); CREATE '
           'TABLE b(x); INSERT INTO b VALUES (2),(3);',
  'values': {'1': [(1,)],
             '1 and 3': [(1,), (3,)],
             '3': [(3,)],
             '1 and 2': [(1,), (2,)]},
  'ordered': False,
  'transform': None},
 {'question': 'a(x) holds 1, 2, 2 and b(x) holds 2, 3; what does this return '
              '(SQLite)?\n'
              'SELECT x FROM a UNION ALL\n'
              'SELECT x FROM b\n'
              'ORDER BY x DESC LIMIT 1;',
  'setup': 'CREATE TABLE a(x); INSERT INTO a VALUES (1),(2),(2); CREATE TABLE '
           'b(x); INSERT INTO b VALUES (2),(3);',
  'values': {'3': [(3,)],
             '2 and 3': [(2,), (3,)],
             '1, 2, 2 and 3': [(1,), (2,), (2,), (3,)],
             'An error: LIMIT needs a subquery': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'a(x) and b(x) each hold rows; what happens when SQLite runs '
              'this?\n'
              'SELECT 1, 2 FROM a\n'
              'UNION SELECT x FROM b;',
  'setup': 'CREATE TABLE a(x); INSERT INTO a VALUES (1),(2),(2); CREATE '
           'TABLE b(x); INSERT INTO b VALUES (2),(3);',
  'values': {'An error: column counts differ': 'ERROR:same number of result '
                                               'columns',
             'It pads the second with NULL': None,
             'It returns only the first column': None,
             'It returns the rows of a': None},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              'CREATE TABLE t(s VARCHAR(3));\n'
              "INSERT INTO t VALUES ('abcdef');\n"
              'SELECT length(s) FROM t;',
  'setup': '',
  'values': {'6': [(6,)],
             '3': [(3,)],
             'An error: value too long for VARCHAR(3)': 'ERROR',
             'An error: VARCHAR is not a SQLite type': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this query return in SQLite?\n'
              'WITH RECURSIVE n(i) AS (\n'
              '  SELECT 1 UNION ALL\n'
              '  SELECT i + 1 FROM n)\n'
              'SELECT i FROM n LIMIT 3;',
  'setup': '',
  'values': {'It never stops': None,
             '1, 2, 3': [(1,), (2,), (3,)],
             'An error: no stop condition': 'ERROR',
             '2, 3, 4': [(2,), (3,), (4,)]},
  'ordered': True,
  'transform': None},
 {'question': 'What does this return in SQLite?\nSELECT CAST(-3.9 AS INTEGER);',
  'setup': '',
  'values': {'-3': [(-3,)],
             '-4': [(-4,)],
             '-3.0': [(-3.0,)],
             '-3.9': [(-3.9,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this script return in SQLite?\n'
              'BEGIN;\n'
              'CREATE TABLE t(x);\n'
              'ROLLBACK;\n'
              'SELECT COUNT(*) FROM sqlite_master\n'
              "  WHERE name = 't';",
  'setup': '',
  'values': {'1': [(1,)],
             'An error: CREATE inside a transaction': 'ERROR',
             '0': [(0,)],
             'An error: ROLLBACK finds no transaction': 'ERROR:no transaction'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 1, 2; what happens when SQLite runs this?\n'
              'CREATE UNIQUE INDEX i ON t(x);',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(1),(2);',
  'values': {'The index is built; new rows are checked': [],
             'An error: UNIQUE constraint failed': 'ERROR:UNIQUE constraint '
                                                   'failed',
             'One of the two 1 rows is deleted': None,
             'The index is built and skips one 1': None},
  'ordered': False,
  'transform': None}]

# Conceptual questions whose key is a fact about SQLite: the option text of
# the key ("answer"), and SQL whose outcome shows that fact ("expect").
PROBES = [{'question': 'How do SQLite and PostgreSQL enforce a UNIQUE constraint?',
  'answer': 'With an index they build behind the scenes',
  'setup': 'CREATE TABLE t(e UNIQUE);',
  'sql': "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index';",
  'expect': [(1,)]},
 {'question': 'In SQLite, what does the ANALYZE command do?',
  'answer': 'Gathers statistics the query planner uses',
  'setup': 'CREATE TABLE t(a); CREATE INDEX i ON t(a); INSERT INTO t VALUES '
           '(1),(2);',
  'sql': 'ANALYZE; SELECT COUNT(*) > 0 FROM sqlite_stat1;',
  'expect': [(1,)]}]

# Strings, dates, data changes, triggers, privileges, parameters,
# linked tables and engine differences.
CHECKS += [{'question': 'What does this return in SQLite?\n'
              "SELECT substr('database', -4, 2);",
  'setup': '',
  'values': {"'ba'": [('ba',)],
             "'as'": [('as',)],
             "'ab'": [('ab',)],
             "'se'": [('se',)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT substr('hello', 0, 3);",
  'setup': '',
  'values': {"'he'": [('he',)],
             "'hel'": [('hel',)],
             "'ell'": [('ell',)],
             "''": [('',)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT length(NULL), length('');",
  'setup': '',
  'values': {'NULL | 0': [(None, 0)],
             '0 | 0': [(0, 0)],
             '0 | NULL': [(0, None)],
             'NULL | NULL': [(None, None)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT length('héllo'),\n"
              "  length(CAST('héllo' AS BLOB));",
  'setup': '',
  'values': {'5 | 6': [(5, 6)],
             '6 | 6': [(6, 6)],
             '5 | 5': [(5, 5)],
             '6 | 5': [(6, 5)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT trim('xxhixyx', 'xy');",
  'setup': '',
  'values': {"'hi'": [('hi',)],
             "'xxhix'": [('xxhix',)],
             "'hixyx'": [('hixyx',)],
             "'xxhixyx'": [('xxhixyx',)]},
  'ordered': False,
  'transform': None},
 {'question': "What does this return in SQLite?\nSELECT ltrim('  007', ' 0');",
  'setup': '',
  'values': {"'7'": [('7',)],
             "'007'": [('007',)],
             "'07'": [('07',)],
             "'  007'": [('  007',)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT replace('banana', 'ana', 'X');",
  'setup': '',
  'values': {"'bXna'": [('bXna',)],
             "'bXX'": [('bXX',)],
             "'banX'": [('banX',)],
             "'bXnX'": [('bXnX',)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite (no ICU extension)?\n'
              "SELECT upper('straße');",
  'setup': '',
  'values': {"'STRAßE'": [('STRAßE',)],
             "'STRASSE'": [('STRASSE',)],
             "'STRAẞE'": [('STRAẞE',)],
             "'straße'": [('straße',)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT instr('banana', 'na'),\n"
              "  instr('banana', 'x');",
  'setup': '',
  'values': {'3 | 0': [(3, 0)],
             '3 | NULL': [(3, None)],
             '2 | 0': [(2, 0)],
             '3 | -1': [(3, -1)]},
  'ordered': False,
  'transform': None},
 {'question': "What does this return in SQLite?\nSELECT 'a' || 1 + 2;",
  'setup': '',
  'values': {'2': [(2,)],
             "'a3'": [('a3',)],
             "'a12'": [('a12',)],
             'An error: cannot add text': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "What does this return in SQLite?\nSELECT 'v' || 2e0;",
  'setup': '',
  'values': {"'v2.0'": [('v2.0',)],
             "'v2'": [('v2',)],
             "'v2e0'": [('v2e0',)],
             'An error: cannot join text and a number': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "t(x) holds 'ab', 'c', NULL; what does this return (SQLite)?\n"
              'SELECT length(\n'
              "  group_concat(x, '; ')) FROM t;",
  'setup': "CREATE TABLE t(x); INSERT INTO t VALUES ('ab'),('c'),(NULL);",
  'values': {'5': [(5,)], '7': [(7,)], '3': [(3,)], '4': [(4,)]},
  'ordered': False,
  'transform': None},
 {'question': "t(x) holds 'a', 'a'; what happens when SQLite 3.40 runs this?\n"
              "SELECT group_concat(DISTINCT x, '-')\n"
              'FROM t;',
  'setup': "CREATE TABLE t(x); INSERT INTO t VALUES ('a'),('a');",
  'values': {'An error: DISTINCT takes one argument': 'ERROR:exactly one '
                                                      'argument',
             "'a'": [('a',)],
             "'a-a'": [('a-a',)],
             'An error: group_concat takes one argument': 'ERROR:wrong number '
                                                          'of arguments'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT date('2024-01-31',\n"
              "  '+1 month');",
  'setup': '',
  'values': {"'2024-03-02'": [('2024-03-02',)],
             "'2024-02-29'": [('2024-02-29',)],
             "'2024-02-31'": [('2024-02-31',)],
             'NULL': [(None,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT date('2024-01-31',\n"
              "  'start of month', '+2 months',\n"
              "  '-1 day');",
  'setup': '',
  'values': {"'2024-02-29'": [('2024-02-29',)],
             "'2024-03-30'": [('2024-03-30',)],
             "'2024-03-31'": [('2024-03-31',)],
             "'2024-03-02'": [('2024-03-02',)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT julianday('2024-03-01')\n"
              "  - julianday('2024-02-01');",
  'setup': '',
  'values': {'29.0': [(29.0,)],
             '29': [(29,)],
             '28.0': [(28.0,)],
             '30.0': [(30.0,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT strftime('%j', '2024-12-31');",
  'setup': '',
  'values': {"'366'": [('366',)],
             "'365'": [('365',)],
             '366': [(366,)],
             "'31'": [('31',)]},
  'ordered': False,
  'transform': None},
 {'question': '2024-01-07 is a Sunday; what does this return in SQLite?\n'
              "SELECT strftime('%w', '2024-01-07');",
  'setup': '',
  'values': {"'0'": [('0',)],
             "'7'": [('7',)],
             "'1'": [('1',)],
             "'6'": [('6',)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT '2024-9-5' < '2024-10-01';",
  'setup': '',
  'values': {'0': [(0,)],
             '1': [(1,)],
             'NULL': [(None,)],
             'An error: not a valid date': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "What does this return in SQLite?\nSELECT date('2024-9-5');",
  'setup': '',
  'values': {'NULL': [(None,)],
             "'2024-09-05'": [('2024-09-05',)],
             "'2024-9-5'": [('2024-9-5',)],
             'An error: malformed date': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "t(ts) holds '2024-03-01' and '2024-03-31 18:00'; what does "
              'this return?\n'
              'SELECT COUNT(*) FROM t WHERE ts\n'
              "  BETWEEN '2024-03-01'\n"
              "  AND '2024-03-31';",
  'setup': 'CREATE TABLE t(ts); INSERT INTO t VALUES '
           "('2024-03-01'),('2024-03-31 18:00');",
  'values': {'1': [(1,)],
             '2': [(2,)],
             '0': [(0,)],
             'An error: ts is not a date': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT datetime(90000, 'unixepoch');",
  'setup': '',
  'values': {"'1970-01-02 01:00:00'": [('1970-01-02 01:00:00',)],
             "'1970-01-01 00:01:30'": [('1970-01-01 00:01:30',)],
             "'1970-01-02 01:00'": [('1970-01-02 01:00',)],
             'An error: 90000 is not a date': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT julianday('2024-01-02 12:00')\n"
              "  - julianday('2024-01-01');",
  'setup': '',
  'values': {'1.5': [(1.5,)], '1.0': [(1.0,)], '1': [(1,)], '36.0': [(36.0,)]},
  'ordered': False,
  'transform': None},
 {'question': '2024-01-21 is a Sunday; what does this return in SQLite?\n'
              "SELECT date('2024-01-21',\n"
              "  'weekday 0');",
  'setup': '',
  'values': {"'2024-01-21'": [('2024-01-21',)],
             "'2024-01-28'": [('2024-01-28',)],
             "'2024-01-14'": [('2024-01-14',)],
             "'2024-01-22'": [('2024-01-22',)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              'SELECT date(2460310.5);',
  'setup': '',
  'values': {"'2024-01-01'": [('2024-01-01',)],
             "'1970-01-29'": [('1970-01-29',)],
             "'1970-01-01'": [('1970-01-01',)],
             'An error: a date must be text': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT datetime('2024-12-31 23:30',\n"
              "  '+45 minutes');",
  'setup': '',
  'values': {"'2025-01-01 00:15:00'": [('2025-01-01 00:15:00',)],
             "'2024-12-31 24:15:00'": [('2024-12-31 24:15:00',)],
             "'2024-12-31 00:15:00'": [('2024-12-31 00:15:00',)],
             "'2024-12-31 23:75:00'": [('2024-12-31 23:75:00',)]},
  'ordered': False,
  'transform': None},
 {'question': 'p(id, total) holds (1,0), (2,0); o(pid, amt) holds (1,5), '
              '(1,7). What is returned?\n'
              'UPDATE p SET total = (\n'
              '  SELECT SUM(amt) FROM o\n'
              '  WHERE o.pid = p.id);\n'
              'SELECT total FROM p WHERE id = 2;',
  'setup': 'CREATE TABLE p(id, total); INSERT INTO p VALUES (1,0),(2,0); '
           'CREATE TABLE o(pid, amt); INSERT INTO o VALUES (1,5),(1,7);',
  'values': {'NULL': [(None,)],
             '0': [(0,)],
             '12': [(12,)],
             'An error: SUM of no rows': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 2, NULL and u(y) holds 1; what is returned?\n'
              'DELETE FROM t\n'
              'WHERE x NOT IN (SELECT y FROM u);\n'
              'SELECT COUNT(*) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(NULL); CREATE '
           'TABLE u(y); INSERT INTO u VALUES (1);',
  'values': {'2': [(2,)], '1': [(1,)], '3': [(3,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 5, 7, 9; what does this return in SQLite?\n'
              'UPDATE t SET x = x -\n'
              '  (SELECT MIN(x) FROM t);\n'
              'SELECT x FROM t ORDER BY x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (5),(7),(9);',
  'values': {'0, 2, 4': [(0,), (2,), (4,)],
             '0, 7, 9': [(0,), (7,), (9,)],
             '5, 7, 9': [(5,), (7,), (9,)],
             'An error: t is the target table': 'ERROR'},
  'ordered': True,
  'transform': None},
 {'question': "t(x) holds 'a', 'a', 'b', 'a'; what does this return "
              '(SQLite)?\n'
              'DELETE FROM t WHERE rowid NOT IN (\n'
              '  SELECT MIN(rowid) FROM t\n'
              '  GROUP BY x);\n'
              'SELECT COUNT(*) FROM t;',
  'setup': "CREATE TABLE t(x); INSERT INTO t VALUES ('a'),('a'),('b'),('a');",
  'values': {'2': [(2,)], '1': [(1,)], '3': [(3,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 'a(id) holds 1, 2, 3 and b(a_id) holds 2; what does this '
              'return?\n'
              'DELETE FROM a\n'
              'WHERE id IN (SELECT id FROM b);\n'
              'SELECT COUNT(*) FROM a;',
  'setup': 'CREATE TABLE a(id); INSERT INTO a VALUES (1),(2),(3); CREATE '
           'TABLE b(a_id); INSERT INTO b VALUES (2);',
  'values': {'0': [(0,)],
             '2': [(2,)],
             'An error: no such column: id': 'ERROR',
             '3': [(3,)]},
  'ordered': False,
  'transform': None},
 {'question': 'p(id, total) holds (1,0), (2,0) and o(pid, amt) holds (1,12); '
              'what is returned (SQLite 3.33+)?\n'
              'UPDATE p SET total = o.amt\n'
              'FROM o WHERE o.pid = p.id;\n'
              'SELECT total FROM p ORDER BY id;',
  'setup': 'CREATE TABLE p(id, total); INSERT INTO p VALUES (1,0),(2,0); '
           'CREATE TABLE o(pid, amt); INSERT INTO o VALUES (1,12);',
  'values': {'12, 0': [(12,), (0,)],
             '12, NULL': [(12,), (None,)],
             '12': [(12,)],
             'An error: FROM not allowed in UPDATE': 'ERROR'},
  'ordered': True,
  'transform': None},
 {'question': 't(a, b, f) holds (1,2,0), (1,3,0); u(a, b) holds (1,2), (2,3). '
              'What is returned (SQLite)?\n'
              'UPDATE t SET f = 1\n'
              'WHERE (a, b) IN (SELECT a, b FROM u);\n'
              'SELECT COUNT(*) FROM t WHERE f = 1;',
  'setup': 'CREATE TABLE t(a, b, f); INSERT INTO t VALUES '
           '(1,2,0),(1,3,0);CREATE TABLE u(a, b); INSERT INTO u VALUES '
           '(1,2),(2,3);',
  'values': {'2': [(2,)],
             '1': [(1,)],
             '0': [(0,)],
             'An error: sub-select returns 2 columns': 'ERROR:sub-select '
                                                       'returns'},
  'ordered': False,
  'transform': None,
  'clean': True},
 {'question': 't(x) holds 1, 1, 2; what does this return in SQLite?\n'
              'UPDATE t SET x = 1 WHERE x >= 1;\n'
              'SELECT changes();',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(1),(2);',
  'values': {'3': [(3,)], '1': [(1,)], '2': [(2,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 5, 6, 7, 8; what does this return in SQLite?\n'
              'DELETE FROM t WHERE x IN (\n'
              '  SELECT x FROM t\n'
              '  ORDER BY x DESC LIMIT 2);\n'
              'SELECT SUM(x) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (5),(6),(7),(8);',
  'values': {'11': [(11,)],
             '15': [(15,)],
             '0': [(0,)],
             'An error: LIMIT in an IN subquery': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'a(x, y) holds (1, 2) and b(y, x) is empty; what does this '
              'return?\n'
              'INSERT INTO b SELECT x, y FROM a;\n'
              'SELECT y FROM b;',
  'setup': 'CREATE TABLE a(x, y); INSERT INTO a VALUES (1, 2); CREATE TABLE '
           'b(y, x);',
  'values': {'1': [(1,)],
             '2': [(2,)],
             'NULL': [(None,)],
             'An error: column names differ': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "t(id INTEGER PRIMARY KEY, v, s DEFAULT 'new') is empty and "
              'src(x) holds 3 rows. What is returned?\n'
              'INSERT INTO t(v) SELECT x FROM src;\n'
              'SELECT COUNT(*) FROM t\n'
              "WHERE s = 'new';",
  'setup': "CREATE TABLE t(id INTEGER PRIMARY KEY, v, s DEFAULT 'new'); "
           'CREATE TABLE src(x); INSERT INTO src VALUES (1),(2),(3);',
  'values': {'3': [(3,)],
             '0': [(0,)],
             '1': [(1,)],
             'An error: s has no value': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(a, b) is empty and s(x) holds 1, 2; what happens when SQLite '
              'runs this?\n'
              'INSERT INTO t(a, b)\n'
              '  SELECT x FROM s;',
  'setup': 'CREATE TABLE t(a, b); CREATE TABLE s(x); INSERT INTO s VALUES '
           '(1),(2);',
  'values': {'An error: 1 value for 2 columns': 'ERROR:1 values for 2 columns',
             'b is set to NULL in both rows': None,
             'b is set to a copy of a in each row': None,
             'Only the first row is inserted': None},
  'ordered': False,
  'transform': None},
 {'question': 't(a, b) is empty; what does this return?\n'
              'INSERT INTO t(b, a) SELECT 1, 2;\n'
              'SELECT a FROM t;',
  'setup': 'CREATE TABLE t(a, b);',
  'values': {'2': [(2,)],
             '1': [(1,)],
             'NULL': [(None,)],
             'An error: columns out of order': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 3 rows; what does this return in SQLite?\n'
              'INSERT INTO t SELECT * FROM t;\n'
              'SELECT COUNT(*) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3);',
  'values': {'6': [(6,)],
             '3': [(3,)],
             'An error: t is read and written': 'ERROR',
             '9': [(9,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(id INTEGER PRIMARY KEY, v) is empty and s(x) holds 1, 2, 3; '
              'what is returned (SQLite)?\n'
              'INSERT INTO t(v)\n'
              '  SELECT x FROM s ORDER BY x DESC;\n'
              'SELECT v FROM t WHERE id = 1;',
  'setup': 'CREATE TABLE t(id INTEGER PRIMARY KEY, v); CREATE TABLE s(x); '
           'INSERT INTO s VALUES (1),(2),(3);',
  'values': {'3': [(3,)],
             '1': [(1,)],
             'Any of 1, 2 or 3': None,
             'An error: ORDER BY in INSERT': 'ERROR'},
  'ordered': True,
  'transform': None},
 {'question': 't(x UNIQUE) is empty and s(x) holds 1, 1, 2; what is returned '
              'in SQLite?\n'
              'INSERT INTO t SELECT x FROM s;\n'
              'SELECT COUNT(*) FROM t;',
  'setup': 'CREATE TABLE t(x UNIQUE); CREATE TABLE s(x); INSERT INTO s VALUES '
           '(1),(1),(2);',
  'values': {'0': [(0,)], '1': [(1,)], '2': [(2,)], '3': [(3,)]},
  'ordered': False,
  'transform': None},
 {'question': 'c(n) is empty and s(x) holds 1, 2; what does this return?\n'
              'INSERT INTO c(n) SELECT COUNT(*)\n'
              '  FROM s WHERE x > 5;\n'
              'SELECT COUNT(*) FROM c;',
  'setup': 'CREATE TABLE c(n); CREATE TABLE s(x); INSERT INTO s VALUES '
           '(1),(2);',
  'values': {'1': [(1,)], '0': [(0,)], '2': [(2,)], 'NULL': [(None,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(a, b NOT NULL) is empty; what happens when SQLite runs '
              'this?\n'
              'INSERT INTO t(a) SELECT 1;',
  'setup': 'CREATE TABLE t(a, b NOT NULL);',
  'values': {'An error: NOT NULL constraint failed: t.b': 'ERROR:NOT NULL '
                                                          'constraint failed: '
                                                          't.b',
             'b is set to 0': None,
             "b is set to ''": None,
             'It stores NULL; NOT NULL only warns': None},
  'ordered': False,
  'transform': None},
 {'question': 't(id INTEGER PRIMARY KEY AUTOINCREMENT, v) had ids 1, 2, 3, '
              'then row 3 was deleted. What is returned (SQLite 3.35+)?\n'
              "INSERT INTO t(v) VALUES ('y')\n"
              '  RETURNING id;',
  'setup': 'CREATE TABLE t(id INTEGER PRIMARY KEY AUTOINCREMENT, v); INSERT '
           "INTO t(v) VALUES ('a'),('b'),('c'); DELETE FROM t WHERE id = 3;",
  'values': {'1': [(1,)], '3': [(3,)], 'NULL': [(None,)], '4': [(4,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(n) holds one row, 9; what does this return (SQLite 3.35+)?\n'
              'UPDATE t SET n = n + 1\n'
              '  RETURNING n;',
  'setup': 'CREATE TABLE t(n); INSERT INTO t VALUES (9);',
  'values': {'10': [(10,)], '9': [(9,)], '9 | 10': [(9, 10)], '1': [(1,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3; what rows does this return (SQLite '
              '3.35+)?\n'
              'DELETE FROM t WHERE x > 1\n'
              '  RETURNING x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3);',
  'values': {'2 and 3': [(2,), (3,)],
             '1': [(1,)],
             '2': [(2,)],
             '1 and 2': [(1,), (2,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(a, b DEFAULT 7) is empty; what does this return (SQLite '
              '3.35+)?\n'
              'INSERT INTO t(a) VALUES (3)\n'
              '  RETURNING a * 2, b;',
  'setup': 'CREATE TABLE t(a, b DEFAULT 7);',
  'values': {'6 | 7': [(6, 7)],
             '6 | NULL': [(6, None)],
             '3 | 7': [(3, 7)],
             'An error: b was not inserted': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(k PRIMARY KEY, n) holds (1, 1); what does this return '
              '(SQLite 3.35+)?\n'
              'INSERT INTO t VALUES (1, 5)\n'
              '  ON CONFLICT (k) DO NOTHING\n'
              '  RETURNING n;',
  'setup': 'CREATE TABLE t(k PRIMARY KEY, n); INSERT INTO t VALUES (1, 1);',
  'values': {'No rows': [], '1': [(1,)], '5': [(5,)], 'NULL': [(None,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3; what rows does this return (SQLite '
              '3.35+)?\n'
              'UPDATE t SET x = x * 10\n'
              '  WHERE x <> 2 RETURNING x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3);',
  'values': {'10 and 30': [(10,), (30,)],
             '10, 2 and 30': [(10,), (2,), (30,)],
             '1 and 3': [(1,), (3,)],
             '2': [(2,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(n) holds 1, 2; what happens when SQLite 3.35+ runs this?\n'
              'UPDATE t SET n = 0\n'
              '  RETURNING COUNT(*);',
  'setup': 'CREATE TABLE t(n); INSERT INTO t VALUES (1),(2);',
  'values': {'An error: misuse of aggregate COUNT()': 'ERROR:misuse of '
                                                      'aggregate',
             'It returns 2, the number of updated rows': [(2,)],
             'It returns 1, 1': [(1,), (1,)],
             'It returns 0, 0': [(0,), (0,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) is empty; what happens when SQLite 3.40 runs this?\n'
              'WITH n AS (INSERT INTO t VALUES (1)\n'
              '  RETURNING x)\n'
              'SELECT COUNT(*) FROM n;',
  'setup': 'CREATE TABLE t(x);',
  'values': {'An error: syntax error near INSERT': 'ERROR:syntax error',
             'It returns 1, the number of rows inserted': [(1,)],
             'It returns 0': [(0,)],
             'An error: no such table: n': 'ERROR:no such table'},
  'ordered': False,
  'transform': None},
 {'question': 'An AFTER INSERT trigger on t runs UPDATE c SET n = n + 1, and '
              'c.n starts at 0. What does this return (SQLite)?\n'
              'INSERT INTO t VALUES (1), (2);\n'
              'SELECT n FROM c;',
  'setup': 'CREATE TABLE t(x); CREATE TABLE c(n); INSERT INTO c VALUES (0); '
           'CREATE TRIGGER tr AFTER INSERT ON t BEGIN UPDATE c SET n = n + 1; '
           'END;',
  'values': {'2': [(2,)], '1': [(1,)], '0': [(0,)], '3': [(3,)]},
  'ordered': False,
  'transform': None},
 {'question': "A BEFORE INSERT trigger on t runs RAISE(ABORT, 'x must be "
              "positive') when NEW.x < 0. What happens?\n"
              'INSERT INTO t VALUES (-1);',
  'setup': 'CREATE TABLE t(x); CREATE TRIGGER chk BEFORE INSERT ON t WHEN '
           "NEW.x < 0 BEGIN SELECT RAISE(ABORT, 'x must be positive'); END;",
  'values': {'An error: x must be positive': 'ERROR:x must be positive',
             '-1 is stored anyway': None,
             'The row is skipped silently': None,
             "It stores -1 and logs 'x must be positive'": None},
  'ordered': False,
  'transform': None},
 {'question': 'A BEFORE INSERT trigger on t runs SELECT RAISE(IGNORE) when '
              'NEW.x < 0. What does this return?\n'
              'INSERT INTO t VALUES (1), (-1), (2);\n'
              'SELECT COUNT(*) FROM t;',
  'setup': 'CREATE TABLE t(x); CREATE TRIGGER skip BEFORE INSERT ON t WHEN '
           'NEW.x < 0 BEGIN SELECT RAISE(IGNORE); END;',
  'values': {'2': [(2,)], '3': [(3,)], '1': [(1,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 'An AFTER INSERT trigger on t inserts NEW.x + 1 into t when '
              'NEW.x < 3. With default settings, what is returned?\n'
              'INSERT INTO t VALUES (1);\n'
              'SELECT COUNT(*) FROM t;',
  'setup': 'CREATE TABLE t(x); CREATE TRIGGER again AFTER INSERT ON t WHEN '
           'NEW.x < 3 BEGIN INSERT INTO t VALUES (NEW.x + 1); END;',
  'values': {'2': [(2,)],
             '3': [(3,)],
             '1': [(1,)],
             'An error: too many levels of triggers': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'A BEFORE INSERT trigger on t runs SELECT RAISE(FAIL, '
              "'negative') when NEW.x < 0. What does this return?\n"
              'INSERT INTO t VALUES (1), (-1), (2);\n'
              'SELECT COUNT(*) FROM t;',
  'setup': 'CREATE TABLE t(x); CREATE TRIGGER chk BEFORE INSERT ON t WHEN '
           "NEW.x < 0 BEGIN SELECT RAISE(FAIL, 'negative'); END;",
  'values': {'0': [(0,)], '2': [(2,)], '3': [(3,)], '1': [(1,)]},
  'ordered': False,
  'transform': None},
 {'question': "t(v) holds 'a'; an AFTER UPDATE trigger inserts OLD.v || '>' "
              '|| NEW.v into log(s). What is returned?\n'
              "UPDATE t SET v = 'b';\n"
              'SELECT s FROM log;',
  'setup': "CREATE TABLE t(v); INSERT INTO t VALUES ('a'); CREATE TABLE "
           'log(s); CREATE TRIGGER tu AFTER UPDATE ON t BEGIN INSERT INTO log '
           "VALUES (OLD.v || '>' || NEW.v); END;",
  'values': {"'a>b'": [('a>b',)],
             "'b>b'": [('b>b',)],
             "'a>a'": [('a>a',)],
             "'b>a'": [('b>a',)]},
  'ordered': False,
  'transform': None},
 {'question': 'An AFTER INSERT trigger on t runs INSERT INTO log VALUES '
              '(OLD.x). What happens?\n'
              'INSERT INTO t VALUES (1);',
  'setup': 'CREATE TABLE t(x); CREATE TABLE log(s); CREATE TRIGGER ti AFTER '
           'INSERT ON t BEGIN INSERT INTO log VALUES (OLD.x); END;',
  'values': {'An error: no such column: OLD.x': 'ERROR:no such column: old.x',
             'log gets NULL': None,
             'log gets 1': None,
             'The trigger is skipped for inserts': None},
  'ordered': False,
  'transform': None},
 {'question': 't(v, w) holds 2 rows; an AFTER UPDATE OF v trigger on t writes '
              'a row to log. What is returned?\n'
              'UPDATE t SET w = 0;\n'
              'SELECT COUNT(*) FROM log;',
  'setup': 'CREATE TABLE t(v, w); INSERT INTO t VALUES (1, 1), (2, 2); CREATE '
           'TABLE log(s); CREATE TRIGGER tv AFTER UPDATE OF v ON t BEGIN '
           'INSERT INTO log VALUES (NEW.v); END;',
  'values': {'0': [(0,)],
             '2': [(2,)],
             '1': [(1,)],
             'An error: v was not updated': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1; view v is SELECT x FROM t, with an INSTEAD OF '
              'INSERT trigger that inserts NEW.x into t. What is returned?\n'
              'INSERT INTO v VALUES (5);\n'
              'SELECT COUNT(*) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1); CREATE VIEW v AS '
           'SELECT x FROM t; CREATE TRIGGER vi INSTEAD OF INSERT ON v BEGIN '
           'INSERT INTO t VALUES (NEW.x); END;',
  'values': {'2': [(2,)],
             '1': [(1,)],
             'An error: cannot modify v': 'ERROR',
             '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 't exists; what happens when SQLite runs this?\n'
              'GRANT SELECT ON t TO bob;',
  'setup': 'CREATE TABLE t(x);',
  'values': {'An error: syntax error near GRANT': 'ERROR:near "GRANT": syntax '
                                                  'error',
             'bob may now read t': None,
             'An error: no such user: bob': 'ERROR:no such user',
             'It is accepted and ignored': None},
  'ordered': False,
  'transform': None},
 {'question': "users holds 3 rows; an app pastes the input x' OR '1'='1 "
              "between the quotes of name = '...', giving this. What does it "
              'return?\n'
              'SELECT COUNT(*) FROM users\n'
              "WHERE name = 'x' OR '1'='1';",
  'setup': 'CREATE TABLE users(id, name, pw); INSERT INTO users VALUES '
           "(1,'admin','s3'),(2,'bo','p'),(3,'cy','q');",
  'values': {'3': [(3,)],
             '0': [(0,)],
             '1': [(1,)],
             'An error: unbalanced quote': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "users holds 3 rows, none named x' OR '1'='1; the app binds "
              'that input to the ? below. What is returned (Python sqlite3)?\n'
              'SELECT COUNT(*) FROM users\n'
              'WHERE name = ?;',
  'setup': 'CREATE TABLE users(id, name, pw); INSERT INTO users VALUES '
           "(1,'admin','s3'),(2,'bo','p'),(3,'cy','q');",
  'values': {'0': [(0,)],
             '3': [(3,)],
             '1': [(1,)],
             'An error: quote in a parameter': 'ERROR'},
  'ordered': False,
  'transform': None,
  'params': ("x' OR '1'='1",)},
 {'question': "t(name) holds 'Al' and 'Bo'; the app binds the string 'name' "
              'to the ?. What rows come back (Python sqlite3)?\n'
              'SELECT ? FROM t;',
  'setup': "CREATE TABLE t(name); INSERT INTO t VALUES ('Al'),('Bo');",
  'values': {"'name' twice": [('name',), ('name',)],
             "'Al' and 'Bo'": [('Al',), ('Bo',)],
             'An error: ? cannot be a column': 'ERROR',
             "'name' once": [('name',)]},
  'ordered': False,
  'transform': None,
  'params': ('name',)},
 {'question': "t holds 3 rows; the app binds the string 't' to the ?. What "
              'happens (Python sqlite3)?\n'
              'SELECT COUNT(*) FROM ?;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3);',
  'values': {'An error: syntax error near ?': 'ERROR:syntax error',
             'It returns 3, the number of rows in t': None,
             'It returns 0': None,
             'An error: no such table: ?': 'ERROR:no such table'},
  'ordered': False,
  'transform': None,
  'params': ('t',)},
 {'question': "t(x) holds 1, 2, 3; the app binds the string '1,2' to the ?. "
              'What is returned (Python sqlite3)?\n'
              'SELECT COUNT(*) FROM t\n'
              'WHERE x IN (?);',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3);',
  'values': {'0': [(0,)],
             '2': [(2,)],
             '1': [(1,)],
             'An error: IN needs a list': 'ERROR'},
  'ordered': False,
  'transform': None,
  'params': ('1,2',)},
 {'question': "p(name) holds 'Al', 'Bo', 'Cy'; a search box binds the user's "
              'input % to the ?. What is returned (Python sqlite3)?\n'
              'SELECT COUNT(*) FROM p\n'
              'WHERE name LIKE ?;',
  'setup': "CREATE TABLE p(name); INSERT INTO p VALUES ('Al'),('Bo'),('Cy');",
  'values': {'3': [(3,)],
             '0': [(0,)],
             '1': [(1,)],
             'An error: % is not allowed': 'ERROR'},
  'ordered': False,
  'transform': None,
  'params': ('%',)},
 {'question': "users holds 'admin' with pw 's3'; the input admin'-- was "
              "pasted into name = '...', giving this. What does it return?\n"
              'SELECT COUNT(*) FROM users\n'
              "WHERE name = 'admin'--' AND pw = 'x'\n"
              ';',
  'setup': 'CREATE TABLE users(id, name, pw); INSERT INTO users VALUES '
           "(1,'admin','s3'),(2,'bo','p'),(3,'cy','q');",
  'values': {'1': [(1,)],
             '0': [(0,)],
             '3': [(3,)],
             'An error: unterminated string': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "The app binds {'n': 2} to this query (Python sqlite3, named "
              'style). What is returned?\n'
              'SELECT :n + :n;',
  'setup': '',
  'values': {'4': [(4,)],
             '2': [(2,)],
             'An error: :n is bound twice': 'ERROR',
             "'22'": [('22',)]},
  'ordered': False,
  'transform': None,
  'params': {'n': 2}},
 {'question': "The app binds Python's None to the ?. What is returned (Python "
              'sqlite3)?\n'
              'SELECT typeof(?);',
  'setup': '',
  'values': {"'null'": [('null',)],
             "'text'": [('text',)],
             "'integer'": [('integer',)],
             'An error: None cannot be bound': 'ERROR'},
  'ordered': False,
  'transform': None,
  'params': (None,)},
 {'question': 's(id) holds 1, 2, 3; e(sid, cid) holds (1,10), (1,20), (2,10). '
              'What is returned?\n'
              'SELECT s.id, COUNT(*) FROM s\n'
              'LEFT JOIN e ON e.sid = s.id\n'
              'GROUP BY s.id ORDER BY s.id;',
  'setup': 'CREATE TABLE s(id); INSERT INTO s VALUES (1),(2),(3); CREATE '
           'TABLE e(sid, cid); INSERT INTO e VALUES (1,10),(1,20),(2,10);',
  'values': {'1 | 2, 2 | 1, 3 | 1': [(1, 2), (2, 1), (3, 1)],
             '1 | 2, 2 | 1, 3 | 0': [(1, 2), (2, 1), (3, 0)],
             '1 | 2, 2 | 1': [(1, 2), (2, 1)],
             '1 | 3, 2 | 3, 3 | 3': [(1, 3), (2, 3), (3, 3)]},
  'ordered': True,
  'transform': None},
 {'question': 'Post 1 has 2 rows in tag(pid) and none in cmt(id, pid); what '
              'does this return?\n'
              'SELECT COUNT(*) FROM post p\n'
              'LEFT JOIN tag t ON t.pid = p.id\n'
              'LEFT JOIN cmt c ON c.pid = p.id;',
  'setup': 'CREATE TABLE post(id); INSERT INTO post VALUES (1);CREATE TABLE '
           'tag(pid); INSERT INTO tag VALUES (1),(1);CREATE TABLE cmt(id, '
           'pid);',
  'values': {'2': [(2,)], '0': [(0,)], '1': [(1,)], '3': [(3,)]},
  'ordered': False,
  'transform': None},
 {'question': 'Post 1 has 2 rows in tag(pid) and 3 rows in cmt(id, pid); what '
              'does this query return?\n'
              'SELECT COUNT(DISTINCT c.id)\n'
              'FROM post p\n'
              'JOIN tag t ON t.pid = p.id\n'
              'JOIN cmt c ON c.pid = p.id;',
  'setup': 'CREATE TABLE post(id); INSERT INTO post VALUES (1); CREATE TABLE '
           "tag(pid, t); INSERT INTO tag VALUES (1,'a'),(1,'b'); CREATE TABLE "
           'cmt(id, pid); INSERT INTO cmt VALUES (1,1),(2,1),(3,1);',
  'values': {'3': [(3,)], '6': [(6,)], '2': [(2,)], '5': [(5,)]},
  'ordered': False,
  'transform': None},
 {'question': 'o(cust, amt) holds (1,100); pay(cust) holds 1, 1. What does '
              'this return?\n'
              'SELECT SUM(o.amt) FROM o\n'
              'JOIN pay p ON p.cust = o.cust;',
  'setup': 'CREATE TABLE o(cust, amt); INSERT INTO o VALUES (1,100); CREATE '
           'TABLE pay(cust); INSERT INTO pay VALUES (1),(1);',
  'values': {'200': [(200,)],
             '100': [(100,)],
             '300': [(300,)],
             'NULL': [(None,)]},
  'ordered': False,
  'transform': None},
 {'question': "c(id, title): (10,'Math'), (20,'Art'), (30,'Bio'); e(sid, "
              'cid): (1,10), (1,20), (2,30). What is returned?\n'
              'SELECT c.title FROM e\n'
              'JOIN c ON c.id = e.cid\n'
              'WHERE e.sid = 1 ORDER BY c.title;',
  'setup': 'CREATE TABLE c(id, title); INSERT INTO c VALUES '
           "(10,'Math'),(20,'Art'),(30,'Bio'); CREATE TABLE e(sid, cid); "
           'INSERT INTO e VALUES (1,10),(1,20),(2,30);',
  'values': {"'Art', 'Math'": [('Art',), ('Math',)],
             "'Math', 'Art'": [('Math',), ('Art',)],
             '10, 20': [(10,), (20,)],
             "'Art', 'Bio', 'Math'": [('Art',), ('Bio',), ('Math',)]},
  'ordered': True,
  'transform': None},
 {'question': 'FKs on; s(id) has 1-3, c(id) 10, 20; e(sid, cid), both '
              'CASCADE, has (1,10), (2,10), (3,20). What is returned?\n'
              'DELETE FROM c WHERE id = 10;\n'
              'SELECT COUNT(*), (SELECT COUNT(*)\n'
              '  FROM s) FROM e;',
  'setup': 'PRAGMA foreign_keys = ON; CREATE TABLE s(id PRIMARY KEY); INSERT '
           'INTO s VALUES (1),(2),(3); CREATE TABLE c(id PRIMARY KEY); INSERT '
           'INTO c VALUES (10),(20); CREATE TABLE e(sid REFERENCES s(id) ON '
           'DELETE CASCADE, cid REFERENCES c(id) ON DELETE CASCADE); INSERT '
           'INTO e VALUES (1,10),(2,10),(3,20);',
  'values': {'1 | 3': [(1, 3)],
             '1 | 1': [(1, 1)],
             '3 | 3': [(3, 3)],
             '0 | 3': [(0, 3)]},
  'ordered': False,
  'transform': None},
 {'question': 'e(sid, cid) holds (1,10), (1,20), (2,10), (3,20); what does '
              'this return?\n'
              'SELECT sid FROM e\n'
              'WHERE cid IN (10, 20)\n'
              'GROUP BY sid HAVING COUNT(*) = 2;',
  'setup': 'CREATE TABLE e(sid, cid); INSERT INTO e VALUES '
           '(1,10),(1,20),(2,10),(3,20);',
  'values': {'1': [(1,)],
             '1, 2, 3': [(1,), (2,), (3,)],
             '2 and 3': [(2,), (3,)],
             'An error: HAVING needs COUNT(*) in SELECT': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "t(id, s) holds (1,'low'), (2,'top'), (3,'low'), (4,'top'); "
              'what does this return?\n'
              'SELECT id FROM t ORDER BY\n'
              "  CASE WHEN s = 'top' THEN 0\n"
              '  ELSE 1 END, id;',
  'setup': 'CREATE TABLE t(id, s); INSERT INTO t VALUES '
           "(1,'low'),(2,'top'),(3,'low'),(4,'top');",
  'values': {'2, 4, 1, 3': [(2,), (4,), (1,), (3,)],
             'An error: ORDER BY takes only columns': 'ERROR',
             '1, 3, 2, 4': [(1,), (3,), (2,), (4,)],
             '4, 2, 3, 1': [(4,), (2,), (3,), (1,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 5, 15, 25; what does this return?\n'
              "SELECT CASE WHEN x < 20 THEN 'lo'\n"
              "  ELSE 'hi' END AS b, COUNT(*)\n"
              'FROM t GROUP BY b ORDER BY b;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (5),(15),(25);',
  'values': {"'hi' | 1, 'lo' | 2": [('hi', 1), ('lo', 2)],
             "'lo' | 2, 'hi' | 1": [('lo', 2), ('hi', 1)],
             "'hi' | 2, 'lo' | 1": [('hi', 2), ('lo', 1)],
             "'lo' | 1, 'hi' | 1, 'lo' | 1": [('lo', 1),
                                              ('hi', 1),
                                              ('lo', 1)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 5, 50, 500; how many rows does this return?\n'
              "SELECT CASE WHEN x < 10 THEN 's'\n"
              "  WHEN x < 100 THEN 'm' END AS g,\n"
              '  COUNT(*) FROM t GROUP BY g;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (5),(50),(500);',
  'values': {'3': 3, '2': 2, '1': 1, 'An error: CASE has no ELSE': 'ERROR'},
  'ordered': False,
  'transform': 'rowcount'},
 {'question': 't(x) holds 1, 2, 3, 4; what does this return in SQLite?\n'
              'SELECT x FROM t ORDER BY\n'
              '  CASE WHEN x > 2 THEN x\n'
              "  ELSE 'z' END, x;",
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3),(4);',
  'values': {'3, 4, 1, 2': [(3,), (4,), (1,), (2,)],
             '1, 2, 3, 4': [(1,), (2,), (3,), (4,)],
             '1, 2, 4, 3': [(1,), (2,), (4,), (3,)],
             'An error: CASE mixes types': 'ERROR'},
  'ordered': True,
  'transform': None},
 {'question': "t(s) holds 'b', 'A', 'a', 'B'; what does this return in "
              'SQLite?\n'
              'SELECT s FROM t ORDER BY s;',
  'setup': "CREATE TABLE t(s); INSERT INTO t VALUES ('b'),('A'),('a'),('B');",
  'values': {"'A', 'B', 'a', 'b'": [('A',), ('B',), ('a',), ('b',)],
             "'a', 'A', 'b', 'B'": [('a',), ('A',), ('b',), ('B',)],
             "'A', 'a', 'B', 'b'": [('A',), ('a',), ('B',), ('b',)],
             "'a', 'b', 'A', 'B'": [('a',), ('b',), ('A',), ('B',)]},
  'ordered': True,
  'transform': None},
 {'question': "s(r, q, amt) holds ('N',1,10), ('N',2,4), ('S',2,7); what does "
              'this return?\n'
              'SELECT r, SUM(CASE q WHEN 1\n'
              '  THEN amt ELSE 0 END)\n'
              'FROM s GROUP BY r ORDER BY r;',
  'setup': 'CREATE TABLE s(r, q, amt); INSERT INTO s VALUES '
           "('N',1,10),('N',2,4),('S',2,7);",
  'values': {"'N' | 10, 'S' | 0": [('N', 10), ('S', 0)],
             "'N' | 14, 'S' | 7": [('N', 14), ('S', 7)],
             "'N' | 10": [('N', 10)],
             "'N' | 10, 'S' | NULL": [('N', 10), ('S', None)]},
  'ordered': True,
  'transform': None},
 {'question': 'a(x) holds 3, 1 and b(x) holds 2; what happens in SQLite '
              '(errors give the gist of its message)?\n'
              'SELECT x FROM a UNION\n'
              'SELECT x FROM b ORDER BY\n'
              '  CASE WHEN x = 2 THEN 0\n'
              '  ELSE 1 END, x;',
  'setup': 'CREATE TABLE a(x); INSERT INTO a VALUES (3),(1);CREATE TABLE b(x); '
           'INSERT INTO b VALUES (2);',
  'values': {'2, 1, 3': [(2,), (1,), (3,)],
             'An error: term does not match any column': 'ERROR:term does not '
                                                         'match any column',
             '3, 1, 2': [(3,), (1,), (2,)],
             'An error: ambiguous column name: x': 'ERROR:ambiguous column '
                                                   'name'},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 5, 15, 25, 35; what does this return?\n'
              'SELECT COUNT(CASE WHEN x > 20\n'
              '  THEN 1 ELSE 0 END) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (5),(15),(25),(35);',
  'values': {'4': [(4,)], '2': [(2,)], '1': [(1,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': "t(x TEXT) holds '5'; what does this return in SQLite?\n"
              "SELECT x = 5, '5' = 5 FROM t;",
  'setup': "CREATE TABLE t(x TEXT); INSERT INTO t VALUES ('5');",
  'values': {'1 | 0': [(1, 0)],
             '0 | 0': [(0, 0)],
             '1 | 1': [(1, 1)],
             'An error: text compared with a number': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 10, 20, 30, 40; what does this return in SQLite?\n'
              'SELECT x AS y FROM t ORDER BY\n'
              '  CASE WHEN y > 15 THEN 0\n'
              '  ELSE 1 END, y;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (10),(20),(30),(40);',
  'values': {'20, 30, 40, 10': [(20,), (30,), (40,), (10,)],
             '10, 20, 30, 40': [(10,), (20,), (30,), (40,)],
             'An error: no such column: y': 'ERROR:no such column',
             '40, 30, 20, 10': [(40,), (30,), (20,), (10,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3, 4, 5; what does this return?\n'
              'SELECT x FROM t ORDER BY\n'
              '  CASE WHEN x % 2 = 0 THEN 0\n'
              '  ELSE 1 END, x DESC;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3),(4),(5);',
  'values': {'4, 2, 5, 3, 1': [(4,), (2,), (5,), (3,), (1,)],
             '2, 4, 1, 3, 5': [(2,), (4,), (1,), (3,), (5,)],
             '5, 4, 3, 2, 1': [(5,), (4,), (3,), (2,), (1,)],
             '5, 3, 1, 4, 2': [(5,), (3,), (1,), (4,), (2,)]},
  'ordered': True,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT '50%' LIKE '50!%' ESCAPE '!',\n"
              "  '500' LIKE '50!%' ESCAPE '!';",
  'setup': '',
  'values': {'1 | 0': [(1, 0)],
             '1 | 1': [(1, 1)],
             '0 | 0': [(0, 0)],
             '0 | 1': [(0, 1)]},
  'ordered': False,
  'transform': None},
 {'question': 't(n INTEGER) holds 120, 12, 312; what does this return '
              '(SQLite)?\n'
              'SELECT COUNT(*) FROM t\n'
              "WHERE n LIKE '12%';",
  'setup': 'CREATE TABLE t(n INTEGER); INSERT INTO t VALUES (120),(12),(312);',
  'values': {'3': [(3,)],
             '2': [(2,)],
             '0': [(0,)],
             'An error: LIKE needs a text operand': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "t(code) holds 'A_1', 'AB1', 'A1'; what does this query "
              'return?\n'
              'SELECT COUNT(*) FROM t\n'
              "WHERE code LIKE 'A\\_1' ESCAPE '\\';",
  'setup': 'CREATE TABLE t(code); INSERT INTO t VALUES '
           "('A_1'),('AB1'),('A1');",
  'values': {'1': [(1,)],
             '2': [(2,)],
             '0': [(0,)],
             'An error: bad escape character': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What happens when SQLite runs this?\n'
              "SELECT 'a%' LIKE 'a!%' ESCAPE '!!';",
  'setup': '',
  'values': {'An error: ESCAPE must be one character': 'ERROR:single '
                                                       'character',
             'It returns 1, since !! means a literal !': [(1,)],
             'It returns 0': [(0,)],
             'It returns NULL': [(None,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite (no ICU extension)?\n'
              "SELECT 'ÄB' LIKE 'äb';",
  'setup': '',
  'values': {'0': [(0,)],
             '1': [(1,)],
             'NULL': [(None,)],
             'An error: non-ASCII pattern': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              'PRAGMA case_sensitive_like = ON;\n'
              "SELECT 'abc' LIKE 'ABC';",
  'setup': '',
  'values': {'0': [(0,)],
             '1': [(1,)],
             'NULL': [(None,)],
             'An error: no such pragma': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT 'abc' GLOB 'A*',\n"
              "  'abc' GLOB 'a?c';",
  'setup': '',
  'values': {'0 | 1': [(0, 1)],
             '1 | 1': [(1, 1)],
             '0 | 0': [(0, 0)],
             '1 | 0': [(1, 0)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\n'
              "SELECT 'a!b' LIKE 'a!!b' ESCAPE '!';",
  'setup': '',
  'values': {'1': [(1,)],
             '0': [(0,)],
             'NULL': [(None,)],
             'An error: !! is not a valid escape': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "What does this return in SQLite?\nSELECT 'a' LIKE NULL;",
  'setup': '',
  'values': {'NULL': [(None,)],
             '0': [(0,)],
             '1': [(1,)],
             'An error: pattern is NULL': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "t(x) holds 'a', '', NULL; what does this return?\n"
              'SELECT COUNT(*) FROM t\n'
              "WHERE x LIKE '%';",
  'setup': "CREATE TABLE t(x); INSERT INTO t VALUES ('a'),(''),(NULL);",
  'values': {'2': [(2,)], '3': [(3,)], '1': [(1,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite (PostgreSQL says true)?\n'
              "SELECT 'a_b' LIKE 'a\\_b';",
  'setup': '',
  'values': {'0': [(0,)],
             '1': [(1,)],
             'NULL': [(None,)],
             'An error: bad escape': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 1.0, 2 and 2.5; what does this return (SQLite)?\n'
              'SELECT COUNT(*) FROM (\n'
              '  SELECT DISTINCT x FROM t);',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(1.0),(2),(2.5);',
  'values': {'2': [(2,)],
             '4': [(4,)],
             '3': [(3,)],
             'An error: DISTINCT on mixed types': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 3, 1, 2, 1, 3; what does this return?\n'
              'SELECT x FROM t GROUP BY x\n'
              'HAVING COUNT(*) > 1 ORDER BY x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (3),(1),(2),(1),(3);',
  'values': {'1, 3': [(1,), (3,)],
             '1, 1, 3, 3': [(1,), (1,), (3,), (3,)],
             '1, 2, 3': [(1,), (2,), (3,)],
             'An error: COUNT(*) is not selected': 'ERROR'},
  'ordered': True,
  'transform': None},
 {'question': "t(a, b) holds ('x',1), ('x',2), ('x',1); what does this "
              'return?\n'
              'SELECT DISTINCT a, b FROM t\n'
              'ORDER BY a, b;',
  'setup': 'CREATE TABLE t(a, b); INSERT INTO t VALUES '
           "('x',1),('x',2),('x',1);",
  'values': {"'x' | 1, 'x' | 2": [('x', 1), ('x', 2)],
             "'x' | 1": [('x', 1)],
             "'x' | 1, 'x' | 2, 'x' | 1": [('x', 1), ('x', 2), ('x', 1)],
             "'x' | 2": [('x', 2)]},
  'ordered': True,
  'transform': None},
 {'question': 't(a, b) holds (1,1), (1,2), (1,1); what happens in SQLite '
              '(errors give the gist of its message)?\n'
              'SELECT COUNT(DISTINCT a, b) FROM t;',
  'setup': 'CREATE TABLE t(a, b); INSERT INTO t VALUES (1,1),(1,2),(1,1);',
  'values': {'An error: wrong number of arguments': 'ERROR:wrong number of '
                                                    'arguments to function '
                                                    'COUNT()',
             'It returns 2': [(2,)],
             'It returns 3': [(3,)],
             'An error: no such function: COUNT': 'ERROR:no such function'},
  'ordered': False,
  'transform': None},
 {'question': "t(x TEXT COLLATE NOCASE) holds 'abc', 'ABC', 'Abc'; what does "
              'this return?\n'
              'SELECT COUNT(*) FROM (\n'
              '  SELECT DISTINCT x FROM t);',
  'setup': 'CREATE TABLE t(x TEXT COLLATE NOCASE); INSERT INTO t VALUES '
           "('abc'),('ABC'),('Abc');",
  'values': {'1': [(1,)], '3': [(3,)], '2': [(2,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': "emp(dept) holds 'A', 'A', 'B'; how many rows does this return "
              'in SQLite?\n'
              'SELECT DISTINCT dept, COUNT(*)\n'
              'FROM emp;',
  'setup': "CREATE TABLE emp(dept); INSERT INTO emp VALUES ('A'),('A'),('B');",
  'values': {'1': 1, '2': 2, '3': 3, 'An error: dept is not grouped': 'ERROR'},
  'ordered': False,
  'transform': 'rowcount'},
 {'question': 't(x) holds 3, 3, 7; what does this return?\n'
              'SELECT SUM(DISTINCT x) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (3),(3),(7);',
  'values': {'10': [(10,)], '13': [(13,)], '7': [(7,)], '3': [(3,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 1, 2; what does this return?\n'
              'SELECT COUNT(*) FROM (\n'
              '  SELECT DISTINCT x, ROW_NUMBER()\n'
              '  OVER (ORDER BY x) FROM t);',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(1),(2);',
  'values': {'3': [(3,)],
             '2': [(2,)],
             '1': [(1,)],
             'An error: DISTINCT with a window': 'ERROR'},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3, 4, 5, 6; what does this return?\n'
              'SELECT DISTINCT x % 4 FROM t\n'
              'ORDER BY 1;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3),(4),(5),(6);',
  'values': {'0, 1, 2, 3': [(0,), (1,), (2,), (3,)],
             '1, 2, 3, 0, 1, 2': [(1,), (2,), (3,), (0,), (1,), (2,)],
             '1, 2, 3': [(1,), (2,), (3,)],
             '0, 1, 1, 2, 2, 3': [(0,), (1,), (1,), (2,), (2,), (3,)]},
  'ordered': True,
  'transform': None},
 {'question': 'What does this return in SQLite (PostgreSQL agrees)?\n'
              'SELECT 1 / 2 * 4.0;',
  'setup': '',
  'values': {'0.0': [(0.0,)], '2.0': [(2.0,)], '0': [(0,)], '2': [(2,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\nSELECT typeof(2 > 1);',
  'setup': '',
  'values': {"'integer'": [('integer',)],
             "'boolean'": [('boolean',)],
             "'text'": [('text',)],
             "'real'": [('real',)]},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 0, 1, 2, NULL; what does this return in SQLite?\n'
              'SELECT COUNT(*) FROM t WHERE x;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (0),(1),(2),(NULL);',
  'values': {'2': [(2,)],
             '1': [(1,)],
             '3': [(3,)],
             'An error: WHERE needs a boolean': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) holds 1, 2, 3; what happens when SQLite 3.40 runs this?\n'
              'SELECT x FROM t ORDER BY x\n'
              'FETCH FIRST 2 ROWS ONLY;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3);',
  'values': {'An error: syntax error near FETCH': 'ERROR:syntax error',
             '1, 2': [(1,), (2,)],
             '1, 2, 3': [(1,), (2,), (3,)],
             '2, 3': [(2,), (3,)]},
  'ordered': True,
  'transform': None},
 {'question': 't(x) holds 10, 20, 30, 40; what does this return in SQLite?\n'
              'SELECT x FROM t ORDER BY x\n'
              'LIMIT 1, 2;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (10),(20),(30),(40);',
  'values': {'20, 30': [(20,), (30,)],
             '30': [(30,)],
             '10, 20': [(10,), (20,)],
             'An error: LIMIT takes one value': 'ERROR'},
  'ordered': True,
  'transform': None},
 {'question': 'What does this return in SQLite?\nSELECT min(4, NULL, 2);',
  'setup': '',
  'values': {'NULL': [(None,)],
             '2': [(2,)],
             '0': [(0,)],
             'An error: min takes one argument': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "t(name) holds 'Al' and 'name'; what does this return in "
              'SQLite?\n'
              'SELECT COUNT(*) FROM t\n'
              'WHERE name = "name";',
  'setup': "CREATE TABLE t(name); INSERT INTO t VALUES ('Al'),('name');",
  'values': {'2': [(2,)],
             '1': [(1,)],
             '0': [(0,)],
             'An error: strings need single quotes': 'ERROR'},
  'ordered': False,
  'transform': None}]

PROBES += [{'question': 'In SQLite, how can a BEFORE INSERT trigger change the value '
              'about to be stored?',
  'answer': 'Only by an AFTER trigger that UPDATEs the row',
  'setup': 'CREATE TABLE t(x);',
  'sql': 'CREATE TRIGGER b BEFORE INSERT ON t BEGIN SET NEW.x = 1; END;',
  'expect': 'ERROR:syntax error'},
 {'question': 'Which kinds of trigger can SQLite attach to a view?',
  'answer': 'INSTEAD OF triggers only',
  'setup': 'CREATE TABLE t(x); CREATE VIEW v AS SELECT x FROM t;',
  'sql': 'CREATE TRIGGER b BEFORE INSERT ON v BEGIN SELECT 1; END; '
         'CREATE TRIGGER a AFTER INSERT ON v BEGIN SELECT 1; END; '
         'CREATE TRIGGER i INSTEAD OF INSERT ON v BEGIN SELECT 1; END; '
         "SELECT group_concat(name) FROM sqlite_master WHERE type = 'trigger';",
  'expect': [('i',)]},
 {'question': 'Which query lists each dept of emp once, with no counts?',
  'answer': 'Either SELECT DISTINCT dept or GROUP BY dept',
  'setup': "CREATE TABLE emp(dept); INSERT INTO emp VALUES ('A'),('A'),('B');",
  'sql': 'SELECT (SELECT COUNT(*) FROM (SELECT DISTINCT dept FROM emp)), '
         '(SELECT COUNT(*) FROM (SELECT dept FROM emp GROUP BY dept));',
  'expect': [(2, 2)]},
 {'question': "SQLite returns 'ab' for SELECT 'a' || 'b'. What does MySQL 8 "
              'return with its default sql_mode?',
  'answer': '0, since || means OR there',
  'setup': '',
  'sql': "SELECT 'a' || 'b';",
  'expect': [('ab',)]}]


# Constraints that may not look at other tables.
CHECKS += [{'question': 'What happens when SQLite runs this?\n'
              'CREATE TABLE c(id);\n'
              'CREATE TABLE o(cid CHECK\n'
              '  (cid IN (SELECT id FROM c)));',
  'setup': '',
  'values': {'An error: no subqueries in CHECK': 'ERROR:subqueries prohibited',
             'o is created; the CHECK acts as a foreign key': None,
             'o is created; the CHECK is ignored': None,
             'o is created; each INSERT then fails': None},
  'ordered': False,
  'transform': None}]


# A SELECT-list alias is not visible inside the same list.
CHECKS += [{'question': 't(x) holds one row, 1; what does this return in SQLite?\n'
              'SELECT x * 10 AS x, x + 1 FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1);',
  'values': {'10 | 2': [(10, 2)],
             '10 | 11': [(10, 11)],
             'An error: ambiguous column name: x': 'ERROR:ambiguous',
             'An error: duplicate column name: x': 'ERROR:duplicate'},
  'ordered': False,
  'transform': None,
  'clean': True}]

# Seeking on both columns of a two-column index.
PROBES += [{'question': 'An index exists on (last_name, age). Which filter can the '
              'index use to seek on both columns?',
  'answer': "WHERE last_name = 'Li' AND age > 30",
  'setup': 'CREATE TABLE t(last_name, age, x); CREATE INDEX i ON t(last_name, '
           'age);',
  'sql': "EXPLAIN QUERY PLAN SELECT x FROM t WHERE last_name = 'Li' AND age > "
         '30;',
  'expect': [(3, 0, 0, 'SEARCH t USING INDEX i (last_name=? AND age>?)')]},
 {'question': 'An index exists on (last_name, age). Which filter can the '
              'index use to seek on both columns?',
  'answer': "WHERE last_name = 'Li' AND age > 30",
  'setup': 'CREATE TABLE t(last_name, age, x); CREATE INDEX i ON t(last_name, '
           'age);',
  'sql': "EXPLAIN QUERY PLAN SELECT x FROM t WHERE last_name > 'L' AND age = "
         '30;',
  'expect': [(3, 0, 0, 'SEARCH t USING INDEX i (last_name>?)')]},
 {'question': 'An index exists on (last_name, age). Which filter can the '
              'index use to seek on both columns?',
  'answer': "WHERE last_name = 'Li' AND age > 30",
  'setup': 'CREATE TABLE t(last_name, age, x); CREATE INDEX i ON t(last_name, '
           'age);',
  'sql': "EXPLAIN QUERY PLAN SELECT x FROM t WHERE last_name = 'Li' AND age "
         '<> 30;',
  'expect': [(3, 0, 0, 'SEARCH t USING INDEX i (last_name=?)')]},
 {'question': 'An index exists on (last_name, age). Which filter can the '
              'index use to seek on both columns?',
  'answer': "WHERE last_name = 'Li' AND age > 30",
  'setup': 'CREATE TABLE t(last_name, age, x); CREATE INDEX i ON t(last_name, '
           'age);',
  'sql': "EXPLAIN QUERY PLAN SELECT x FROM t WHERE last_name = 'Li' OR age = "
         '30;',
  'expect': [(2, 0, 0, 'SCAN t')]}]


# HAVING on a grouped column, with no aggregate.
PROBES += [{'question': 'In standard SQL, may a query with GROUP BY dept use HAVING '
              "dept = 'A', a test with no aggregate?",
  'answer': "Yes; it keeps just the group with dept 'A'",
  'setup': 'CREATE TABLE emp(dept, sal); INSERT INTO emp VALUES '
           "('A',1),('A',2),('B',3);",
  'sql': "SELECT dept, COUNT(*) FROM emp GROUP BY dept HAVING dept = 'A';",
  'expect': [('A', 2)]},
 {'question': 'In standard SQL, may a query with GROUP BY dept use HAVING '
              "dept = 'A', a test with no aggregate?",
  'answer': "Yes; it keeps just the group with dept 'A'",
  'setup': 'CREATE TABLE emp(dept, sal); INSERT INTO emp VALUES '
           "('A',1),('A',2),('B',3);",
  'sql': "SELECT COUNT(*) FROM emp GROUP BY dept HAVING dept = 'A';",
  'expect': [(2,)]}]


# A WITH clause in front of each kind of data change.
PROBES += [{'question': 'In SQLite, which statements may begin with a non-recursive '
              'WITH name AS (...) clause?',
  'answer': 'SELECT, INSERT, UPDATE and DELETE',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2);',
  'sql': 'WITH c AS (SELECT 2 AS x) DELETE FROM t WHERE x IN '
         '(SELECT x FROM c); '
         'WITH c AS (SELECT 3 AS x) UPDATE t SET x = 9 WHERE x < '
         '(SELECT x FROM c); '
         'WITH c AS (SELECT 5 AS x) INSERT INTO t SELECT x FROM c; '
         'WITH c AS (SELECT x FROM t) SELECT x FROM c;',
  'expect': [(5,), (9,)]},
 # The LEFT JOIN and its mirrored RIGHT JOIN give the same rows, while
 # swapping the tables under LEFT keeps the other table's rows.
 {'question': 'Which join returns the same rows as a LEFT JOIN b ON a.id = '
              'b.id, column order aside?',
  'answer': 'b RIGHT JOIN a ON a.id = b.id',
  'setup': 'CREATE TABLE a(id); INSERT INTO a VALUES (1),(2),(3); '
           'CREATE TABLE b(id); INSERT INTO b VALUES (2),(3),(4),(4);',
  'sql': "WITH l AS (SELECT a.id || '-' || ifnull(b.id, 'n') AS r "
         'FROM a LEFT JOIN b ON a.id = b.id), '
         "m AS (SELECT a.id || '-' || ifnull(b.id, 'n') AS r "
         'FROM b RIGHT JOIN a ON a.id = b.id), '
         "s AS (SELECT a.id || '-' || ifnull(b.id, 'n') AS r "
         'FROM b LEFT JOIN a ON a.id = b.id) '
         'SELECT (SELECT group_concat(r) FROM (SELECT r FROM l ORDER BY r)) '
         '= (SELECT group_concat(r) FROM (SELECT r FROM m ORDER BY r)), '
         '(SELECT group_concat(r) FROM (SELECT r FROM l ORDER BY r)) '
         '= (SELECT group_concat(r) FROM (SELECT r FROM s ORDER BY r));',
  'expect': [(1, 0)]}]


def split_statements(sql):
    """Split a script into complete statements (quote-aware)."""
    stmts, buf = [], ""
    for ch in sql:
        buf += ch
        if ch == ";" and sqlite3.complete_statement(buf):
            stmts.append(buf.strip())
            buf = ""
    if buf.strip():
        raise ValueError("incomplete statement: %r" % buf)
    return stmts


class Failed:
    def __init__(self, message):
        self.message = message

    def __repr__(self):
        return "ERROR(%s)" % self.message


def run(setup, sql, params=None):
    """Run setup, then each statement of sql; return the last outcome.

    params, if given, are bound to the placeholders of the last statement,
    the way an application passes values to a prepared query."""
    conn = sqlite3.connect(":memory:", isolation_level=None)
    try:
        if setup:
            conn.executescript(setup)
        outcome = None
        errors = []
        stmts = split_statements(sql)
        last = len(stmts) - 1
        for number, stmt in enumerate(stmts):
            args = params if params is not None and number == last else ()
            try:
                outcome = conn.execute(stmt, args).fetchall()
            except sqlite3.Error as exc:
                outcome = Failed(str(exc))
                errors.append(stmt)
        return outcome, errors
    finally:
        conn.close()


def normalize(rows, transform, ordered):
    if isinstance(rows, Failed):
        return rows
    rows = [tuple(r) for r in rows]
    if transform == "first":
        rows = rows[:1]
    elif transform == "eqp":
        rows = [(r[3],) for r in rows]
    elif transform == "rowcount":
        return len(rows)
    elif transform == "width":
        return len(rows[0]) if rows else 0
    elif transform is not None:
        raise ValueError("unknown transform %r" % transform)
    if not ordered:
        rows = sorted(rows, key=repr)
    return rows


def matches(expected, actual, ordered):
    """True if the option's stated outcome equals the real outcome."""
    if expected is None:
        return False
    if isinstance(expected, str) and expected.startswith("ERROR"):
        if not isinstance(actual, Failed):
            return False
        wanted = expected[len("ERROR:"):] if ":" in expected else ""
        return wanted.lower() in actual.message.lower()
    if isinstance(actual, Failed):
        return False
    if isinstance(expected, list):
        expected = [tuple(r) for r in expected]
        if not ordered:
            expected = sorted(expected, key=repr)
    # repr keeps types apart: 3 (integer) is not 3.0 (real)
    return repr(expected) == repr(actual)


def main():
    with open(BANK, encoding="utf-8") as f:
        bank = json.load(f)
    by_text = {}
    for index, item in enumerate(bank):
        by_text.setdefault(item["question"], []).append(index)

    problems = []
    checked = 0
    covered = set()
    for check in CHECKS:
        text = check["question"]
        hits = by_text.get(text, [])
        if len(hits) != 1:
            problems.append("question not found exactly once: %r" % text[:60])
            continue
        index = hits[0]
        covered.add(index)
        item = bank[index]
        options = {}
        for opt in item["options"]:
            letter, body = opt[0], opt[3:]
            options[letter] = body
        values = check["values"]
        if set(options.values()) != set(values):
            problems.append("#%d: option texts differ from the check: %r"
                            % (index, sorted(set(options.values()) ^ set(values))))
            continue
        sql = text.split("\n", 1)[1]
        raw, errors = run(check["setup"], sql, check.get("params"))
        actual = normalize(raw, check["transform"], check["ordered"])
        checked += 1
        if check.get("clean") and errors:
            problems.append("#%d: every statement should succeed, but these "
                            "failed: %r" % (index, errors))
        answer_text = options[item["answer"]]
        if not matches(values[answer_text], actual, check["ordered"]):
            problems.append("#%d: answer %s (%r) does not match the real "
                            "outcome %r" % (index, item["answer"],
                                            answer_text, actual))
        for letter, body in sorted(options.items()):
            if letter == item["answer"]:
                continue
            if matches(values[body], actual, check["ordered"]):
                problems.append("#%d: wrong option %s (%r) also matches the "
                                "real outcome %r" % (index, letter, body,
                                                     actual))
        note = (" (statements that failed: %d)" % len(errors)) if errors else ""
        print("#%02d %s: %r%s" % (index, item["answer"], actual, note))

    for probe in PROBES:
        hits = by_text.get(probe["question"], [])
        if len(hits) != 1:
            problems.append("probe question not found exactly once: %r"
                            % probe["question"][:60])
            continue
        index = hits[0]
        item = bank[index]
        key = [o[3:] for o in item["options"] if o[0] == item["answer"]]
        if key != [probe["answer"]]:
            problems.append("#%d: answer %s (%r) is not the probed fact %r"
                            % (index, item["answer"], key, probe["answer"]))
            continue
        raw, _ = run(probe["setup"], probe["sql"])
        actual = normalize(raw, None, False)
        checked += 1
        if not matches(probe["expect"], actual, False):
            problems.append("#%d: probe gives %r, not %r"
                            % (index, actual, probe["expect"]))
        print("#%02d %s (probe): %r" % (index, item["answer"], actual))

    # every question that shows code must have been run
    for index, item in enumerate(bank):
        if "\n" in item["question"] and index not in covered:
            problems.append("#%d has code but no check" % index)

    print("SQLite %s: ran and checked %d SQL snippets and probes" %
          (sqlite3.sqlite_version, checked))
    if problems:
        for p in problems:
            print("FAIL", p)
        sys.exit(1)
    print("all snippet checks passed")


if __name__ == "__main__":
    main()
