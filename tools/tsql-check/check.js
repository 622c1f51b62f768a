#!/usr/bin/env node
// Parses every Transact-SQL text of a listing (PROGRAM --print-sql
// --all-statements --dialect tsql, acctdb print-sql --dialect tsql, acctdb
// create --print-sql --dialect tsql) with a Transact-SQL grammar: the ANTLR
// grammar of SQL Server's T-SQL that antlr4ts-sql ships. No SQL Server can
// run on our machines; this is how a text that SQL Server would refuse
// fails ./check before it reaches the customer.
//
//   node check.js LISTING...     exit 0 when every text parses, 1 otherwise
//
// A listing is texts separated by lines "GO", each text under a comment
// line that says what it is for.
//
// What the grammar cannot check and what we do about it:
// - Parameters. Our texts carry :tbName (and the journal loader '?'); QODBC
//   sends them to the driver as '?' markers, which SQL Server receives as
//   parameters @P1, @P2, ... The grammar has no marker syntax, so each
//   marker outside literals and comments becomes a T-SQL variable (@tbName,
//   @p1, ...) before parsing, which is what the server parses.
// - '||'. The grammar accepts it as string concatenation, which SQL Server
//   has only since its 2025 version; the customer's servers are older, so a
//   '||' outside literals and comments is refused here.
// Everything else is the grammar's verdict, unchanged. Before the listings,
// a few texts that SQL Server refuses are run through the same check: if
// the check let any of them pass, it could not fail, and that fails too.
'use strict';

const fs = require('fs');
const antlr = require('antlr4ts');
const { CaseChangingStream } = require('antlr4ts-sql/dist/src/models/CaseChangingStream');
const { TSqlLexer } = require('antlr4ts-sql/dist/src/grammar-output/tsql/TSqlLexer');
const { TSqlParser } = require('antlr4ts-sql/dist/src/grammar-output/tsql/TSqlParser');

// Walks `sql` outside string literals, quoted identifiers and comments,
// calling `visit(index)` at each position there; returns the text with the
// replacements that `visit` asks for ({length, by}).
function rewriteOutsideLiterals(sql, visit) {
  let out = '';
  let i = 0;
  while (i < sql.length) {
    const c = sql[i];
    const next = sql[i + 1];
    let end = -1;
    if (c === "'") {
      end = i + 1;
      while (end < sql.length) {
        if (sql[end] === "'" && sql[end + 1] === "'") end += 2;
        else if (sql[end] === "'") { end += 1; break; }
        else end += 1;
      }
    } else if (c === '"' || c === '[') {
      const close = c === '"' ? '"' : ']';
      end = sql.indexOf(close, i + 1);
      end = end < 0 ? sql.length : end + 1;
    } else if (c === '-' && next === '-') {
      end = sql.indexOf('\n', i);
      end = end < 0 ? sql.length : end;
    } else if (c === '/' && next === '*') {
      end = sql.indexOf('*/', i + 2);
      end = end < 0 ? sql.length : end + 2;
    }
    if (end >= 0) {
      out += sql.slice(i, end);
      i = end;
      continue;
    }
    const replacement = visit(sql, i);
    if (replacement) {
      out += replacement.by;
      i += replacement.length;
    } else {
      out += c;
      i += 1;
    }
  }
  return out;
}

// Returns {text, problems}: the text with parameter markers as variables,
// and the problems found outside the grammar ('||').
function prepare(sql) {
  const problems = [];
  let positional = 0;
  const text = rewriteOutsideLiterals(sql, (s, i) => {
    const named = /^:([A-Za-z_][A-Za-z0-9_]*)/.exec(s.slice(i, i + 130));
    if (named && s[i - 1] !== ':') return { length: named[0].length, by: '@' + named[1] };
    if (s[i] === '?') return { length: 1, by: '@p' + ++positional };
    if (s[i] === '|' && s[i + 1] === '|') {
      const line = s.slice(0, i).split('\n').length;
      problems.push(`line ${line}: '||' concatenates only on SQL Server 2025 and later; write '+'`);
    }
    return null;
  });
  return { text, problems };
}

function grammarErrors(sql) {
  const errors = [];
  const listener = {
    syntaxError: (recognizer, symbol, line, column, message) =>
      errors.push(`line ${line}, column ${column + 1}: ${message}`),
  };
  const lexer = new TSqlLexer(new CaseChangingStream(new antlr.ANTLRInputStream(sql), true));
  lexer.removeErrorListeners();
  lexer.addErrorListener(listener);
  const parser = new TSqlParser(new antlr.CommonTokenStream(lexer));
  parser.removeErrorListeners();
  parser.addErrorListener(listener);
  parser.tsql_file();
  return errors;
}

function check(sql) {
  const { text, problems } = prepare(sql);
  return problems.concat(grammarErrors(text));
}

// Texts in other engines' SQL that SQL Server refuses.
const mustFail = [
  'SELECT AC_CODE FROM TEST_AC_CODE LIMIT 10',
  'SELECT YEAR_CHAR || MONTH_CHAR AS P FROM ACCOUNT_JEN_AA',
  'CREATE TABLE IF NOT EXISTS Kubun_Table (Kubun_Code CHAR(5))',
  'SELECT AC_CODE FROM TEST_AC_CODE FETCH FIRST 1 ROWS ONLY',
  'PRAGMA journal_mode=WAL',
  'DELETE TEST_AC_CODE WHERE AC_CODE ILIKE :tbCode',
  'SELECT FROM TEST_AC_CODE',
];

function splitListing(listing) {
  const texts = [];
  let current = [];
  for (const line of listing.split('\n')) {
    if (line.trim().toUpperCase() === 'GO') {
      if (current.join('\n').trim()) texts.push(current.join('\n'));
      current = [];
    } else {
      current.push(line);
    }
  }
  if (current.join('\n').trim()) texts.push(current.join('\n'));
  return texts;
}

function purposeOf(text) {
  const first = text.split('\n').find((line) => line.trim());
  return first && first.trim().startsWith('--') ? first.trim().slice(2).trim() : first.trim();
}

function main(files) {
  let failed = 0;
  let letThrough = 0;
  for (const sql of mustFail) {
    if (check(sql).length === 0) {
      console.error(`tsql-check: the check let through a text SQL Server refuses: ${sql}`);
      letThrough += 1;
    }
  }
  if (files.length === 0) {
    console.error('usage: node check.js LISTING...');
    return 2;
  }
  let validated = 0;
  for (const file of files) {
    const texts = splitListing(fs.readFileSync(file, 'utf8'));
    if (texts.length === 0) {
      console.error(`tsql-check: ${file} holds no statement`);
      failed += 1;
    }
    for (const text of texts) {
      const errors = check(text);
      validated += 1;
      if (errors.length > 0) {
        failed += 1;
        console.error(`tsql-check: ${file}: "${purposeOf(text)}" is not Transact-SQL:`);
        for (const e of errors.slice(0, 5)) console.error(`    ${e}`);
      }
    }
  }
  console.log(`tsql-check: ${validated} texts checked, ${validated - failed} are ` +
              `Transact-SQL, ${failed} refused; ${mustFail.length - letThrough} of ` +
              `${mustFail.length} known-bad texts refused`);
  return failed === 0 && letThrough === 0 ? 0 : 1;
}

if (require.main === module) process.exit(main(process.argv.slice(2)));
module.exports = { check, prepare, splitListing };
