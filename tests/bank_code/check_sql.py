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
  int              number of rows (transform "rowcount")
  "ERROR"          the last statement raises an sqlite3 error
  "ERROR:text"     ... and the error message contains "text"
  None             the option does not state a checkable result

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
             'An error': 'ERROR'},
  'ordered': True,
  'transform': 'first'},
 {'question': 'With t(x) holding 5, 15, 25, what does this return?\n'
              'SELECT SUM(CASE WHEN x > 10\n'
              '  THEN 1 ELSE 0 END) FROM t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (5),(15),(25);',
  'values': {'2': [(2,)], '1': [(1,)], '3': [(3,)], '40': [(40,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\nSELECT 7 / 2;',
  'setup': '',
  'values': {'3': [(3,)], '3.5': [(3.5,)], '4': [(4,)], '3.0': [(3.0,)]},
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
  'values': {'3.0': [(3.0,)],
             '2.0': [(2.0,)],
             'NULL': [(None,)],
             'An error': 'ERROR'},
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
  'values': {'An error: aggregates are not allowed in WHERE': 'ERROR:misuse '
                                                              'of aggregate',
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
 {'question': 'a(id) holds 1, 2, 3; what does this return?\n'
              'SELECT COUNT(*) FROM a\n'
              'WHERE EXISTS (SELECT NULL);',
  'setup': 'CREATE TABLE a(id); INSERT INTO a VALUES (1),(2),(3);',
  'values': {'3': [(3,)], '0': [(0,)], '1': [(1,)], 'An error': 'ERROR'},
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
 {'question': "t(g) holds 'a', 'a', 'b', 'c', 'c', 'c'; what does this "
              'return (SQLite)?\n'
              'SELECT MAX(n) FROM (\n'
              '  SELECT g, COUNT(*) AS n\n'
              '  FROM t GROUP BY g);',
  'setup': 'CREATE TABLE t(g); INSERT INTO t VALUES '
           "('a'),('a'),('b'),('c'),('c'),('c');",
  'values': {'3': [(3,)], '6': [(6,)], '1': [(1,)], 'An error': 'ERROR'},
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
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3); CREATE '
           'TABLE u(y);',
  'values': {'0': [(0,)], '3': [(3,)], '1': [(1,)], 'An error': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'What does this return in SQLite?\nSELECT NULL = NULL;',
  'setup': '',
  'values': {'NULL': [(None,)],
             '1 (true)': [(1,)],
             '0 (false)': [(0,)],
             'An error': 'ERROR'},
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
 {'question': 'What does this return?\nSELECT COALESCE(NULL, NULL, 5, 7);',
  'setup': '',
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
             'An error on CREATE': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': "With SQLite's default settings, what does this print?\n"
              'CREATE TABLE p(id INTEGER PRIMARY KEY);\n'
              'CREATE TABLE c(pid REFERENCES p(id));\n'
              'INSERT INTO c VALUES (99);\n'
              'SELECT COUNT(*) FROM c;',
  'setup': '',
  'values': {'1': [(1,)],
             '0': [(0,)],
             '0; the INSERT fails the foreign key': [(0,)],
             'NULL': [(None,)]},
  'ordered': False,
  'transform': None},
 {'question': 'What does this print in SQLite?\n'
              'CREATE TABLE t(x CHECK (x > 0));\n'
              'INSERT INTO t VALUES (NULL);\n'
              'SELECT COUNT(*) FROM t;',
  'setup': '',
  'values': {'1': [(1,)],
             '0': [(0,)],
             'An error on CREATE': 'ERROR',
             'NULL': [(None,)]},
  'ordered': False,
  'transform': None},
 {'question': 't(a, b) has PRIMARY KEY (a, b) and no rows; what does this '
              'print (SQLite)?\n'
              'INSERT INTO t VALUES (1, 1);\n'
              'INSERT INTO t VALUES (1, 2);\n'
              'INSERT INTO t VALUES (1, 1);\n'
              'SELECT COUNT(*) FROM t;',
  'setup': 'CREATE TABLE t(a, b, PRIMARY KEY (a, b));',
  'values': {'2': [(2,)], '3': [(3,)], '1': [(1,)], '0': [(0,)]},
  'ordered': False,
  'transform': None},
 {'question': 'In SQLite, what is the detail text of this query plan?\n'
              'CREATE TABLE t(a, b, c);\n'
              'CREATE INDEX i ON t(a, b);\n'
              'EXPLAIN QUERY PLAN\n'
              'SELECT b FROM t WHERE a = 1;',
  'setup': '',
  'values': {'SEARCH t USING COVERING INDEX i (a=?)': [('SEARCH t USING '
                                                        'COVERING INDEX i '
                                                        '(a=?)',)],
             'SCAN t': [('SCAN t',)],
             'SEARCH t USING INDEX i (a=?)': [('SEARCH t USING INDEX i '
                                               '(a=?)',)],
             'SCAN t USING COVERING INDEX i': [('SCAN t USING COVERING INDEX '
                                                'i',)]},
  'ordered': False,
  'transform': 'eqp'},
 {'question': 'In SQLite, what is the detail text of this query plan?\n'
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
             'SEARCH t USING INDEX i (a=? AND b=?)': [('SEARCH t USING INDEX '
                                                       'i (a=? AND b=?)',)]},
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
             'An error': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 't(x) is empty; what does this print in SQLite?\n'
              'BEGIN; INSERT INTO t VALUES (1);\n'
              'SAVEPOINT s;\n'
              'INSERT INTO t VALUES (2);\n'
              'ROLLBACK TO s; COMMIT;\n'
              'SELECT COUNT(*) FROM t;',
  'setup': 'CREATE TABLE t(x);',
  'values': {'1': [(1,)], '0': [(0,)], '2': [(2,)], 'An error': 'ERROR'},
  'ordered': False,
  'transform': None},
 {'question': 'Table t holds 3 rows; what happens when SQLite runs this?\n'
              'TRUNCATE TABLE t;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1),(2),(3);',
  'values': {'A syntax error; SQLite has no TRUNCATE': 'ERROR:syntax error',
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
             'No rows': []},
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
 {'question': 't(x) holds one row; what does this print (SQLite)?\n'
              'CREATE VIEW v AS SELECT x FROM t;\n'
              'INSERT INTO t VALUES (2);\n'
              'SELECT COUNT(*) FROM v;',
  'setup': 'CREATE TABLE t(x); INSERT INTO t VALUES (1);',
  'values': {'2': [(2,)], '1': [(1,)], '0': [(0,)], 'An error': 'ERROR'},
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
  'values': {"An error: window functions can't be in WHERE": 'ERROR:misuse '
                                                             'of window '
                                                             'function',
             'It returns 1': [(1,)],
             'It returns 3, 1 and 2': [(3,), (1,), (2,)],
             'It returns no rows': []},
  'ordered': False,
  'transform': None},
 {'question': "emp(dept, sal) holds ('A',10), ('A',20), ('B',5), ('B',9); "
              'what is returned?\n'
              'SELECT sal FROM (SELECT *,\n'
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
  'transform': None}]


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


def run(setup, sql):
    """Run setup, then each statement of sql; return the last outcome."""
    conn = sqlite3.connect(":memory:", isolation_level=None)
    try:
        if setup:
            conn.executescript(setup)
        outcome = None
        errors = []
        for stmt in split_statements(sql):
            try:
                outcome = conn.execute(stmt).fetchall()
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
        raw, errors = run(check["setup"], sql)
        actual = normalize(raw, check["transform"], check["ordered"])
        checked += 1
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

    # every question that shows code must have been run
    for index, item in enumerate(bank):
        if "\n" in item["question"] and index not in covered:
            problems.append("#%d has code but no check" % index)

    print("SQLite %s: ran and checked %d SQL snippets" %
          (sqlite3.sqlite_version, checked))
    if problems:
        for p in problems:
            print("FAIL", p)
        sys.exit(1)
    print("all snippet checks passed")


if __name__ == "__main__":
    main()
