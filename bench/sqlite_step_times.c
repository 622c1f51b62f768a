/* Where a program's time goes on SQLite, statement by statement: loaded
 * into the program with LD_PRELOAD (bench/step-times builds and loads it),
 * it times every call of sqlite3_step, adds the times up per statement
 * text and prints them to standard error when the program ends, slowest
 * first, with the time spent preparing (parsing and planning) the texts.
 * Only the engine's own work is counted: what the program does with a row
 * between two steps is not. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* The engine's own types, opaque here: the shim needs no SQLite headers
 * and calls the library the program loaded. */
typedef struct sqlite3 sqlite3;
typedef struct sqlite3_stmt sqlite3_stmt;

enum { most_texts = 512 };

struct text_time {
    char* sql;
    double ms;
    long steps;
};

static struct text_time texts[most_texts];
static int text_count;
static double prepare_ms;
static long prepares;

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* From the engine's library itself: Qt's driver loads it as a dependency of
 * a plugin opened locally, where RTLD_NEXT would not look. */
static void* next_symbol(const char* name) {
    static void* library;
    if (!library)
        library = dlopen("libsqlite3.so.0", RTLD_LAZY);
    void* symbol = library ? dlsym(library, name) : NULL;
    if (!symbol) {
        fprintf(stderr, "sqlite_step_times: %s not found\n", name);
        abort();
    }
    return symbol;
}

static struct text_time* entry_of(const char* sql) {
    for (int i = 0; i < text_count; ++i)
        if (strcmp(texts[i].sql, sql) == 0)
            return &texts[i];
    if (text_count == most_texts)
        return &texts[most_texts - 1];
    texts[text_count].sql = strdup(sql);
    return &texts[text_count++];
}

int sqlite3_step(sqlite3_stmt* statement) {
    static int (*step)(sqlite3_stmt*);
    if (!step)
        step = (int (*)(sqlite3_stmt*))next_symbol("sqlite3_step");
    const double start = now_ms();
    const int result = step(statement);
    const double spent = now_ms() - start;
    static const char* (*text_of)(sqlite3_stmt*);
    if (!text_of)
        text_of = (const char* (*)(sqlite3_stmt*))next_symbol("sqlite3_sql");
    const char* sql = text_of(statement);
    struct text_time* entry = entry_of(sql ? sql : "(no text)");
    entry->ms += spent;
    ++entry->steps;
    return result;
}

#define TIMED_PREPARE(name, text_type)                                                             \
    int name(sqlite3* db, const text_type* sql, int bytes, sqlite3_stmt** statement,               \
             const void** tail) {                                                                  \
        static int (*prepare)(sqlite3*, const text_type*, int, sqlite3_stmt**, const void**);      \
        if (!prepare)                                                                              \
            prepare = (int (*)(sqlite3*, const text_type*, int, sqlite3_stmt**,                    \
                               const void**))next_symbol(#name);                                   \
        const double start = now_ms();                                                             \
        const int result = prepare(db, sql, bytes, statement, tail);                               \
        prepare_ms += now_ms() - start;                                                            \
        ++prepares;                                                                                \
        return result;                                                                             \
    }

TIMED_PREPARE(sqlite3_prepare16_v2, void)
TIMED_PREPARE(sqlite3_prepare_v2, char)

static int slower_first(const void* a, const void* b) {
    const double x = ((const struct text_time*)a)->ms, y = ((const struct text_time*)b)->ms;
    return x < y ? 1 : x > y ? -1 : 0;
}

/* The text on one line, blanks folded, cut to `width` characters. */
static void print_folded(const char* sql, int width) {
    int written = 0, blank = 0;
    for (const char* c = sql; *c && written < width; ++c) {
        if (*c == ' ' || *c == '\n' || *c == '\t' || *c == '\r') {
            blank = written > 0;
            continue;
        }
        if (blank) {
            fputc(' ', stderr);
            ++written;
            blank = 0;
        }
        fputc(*c, stderr);
        ++written;
    }
    fputc('\n', stderr);
}

__attribute__((destructor)) static void report(void) {
    double total = prepare_ms;
    qsort(texts, (size_t)text_count, sizeof texts[0], slower_first);
    for (int i = 0; i < text_count; ++i)
        total += texts[i].ms;
    fprintf(stderr, "sqlite_step_times: %.1f ms in the engine, %d texts\n", total, text_count);
    fprintf(stderr, "%9.1f ms %7ld calls  (preparing the texts)\n", prepare_ms, prepares);
    for (int i = 0; i < text_count; ++i) {
        fprintf(stderr, "%9.1f ms %7ld steps  ", texts[i].ms, texts[i].steps);
        print_folded(texts[i].sql, 110);
    }
}
