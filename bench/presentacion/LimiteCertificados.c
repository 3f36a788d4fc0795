/* The certificate run's floor: the same certificate data file written
 * straight from the SQLite C API, with nothing of the program's. The
 * declarant's records are made once (every donor's group repeats them), each
 * donor's row is read once in the run's order, and the file is written
 * 64 KB at a time, without forcing it to the disk (it is the print
 * program's work file). Texts go out in the Windows code page, as the run
 * writes them; a character beyond Latin-1 stops the floor, which then
 * writes nothing it could be compared by.
 *
 * limite_certificados DATABASE OUTPUT PLACE DAY MONTH YEAR TAX_YEAR
 * (the place, the date and the tax year of the certificates: the answers
 * the bench gives the options dialog). Prints the seconds it took, from
 * its start to the file closed, and ends 0; ends 1 on any fault. */
#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

enum { kBloque = 64 * 1024, kGrupo = 4096 };

static char bloque[kBloque];
static size_t lleno;
static int fd = -1;

static double ahora(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static int escribir(const char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = write(fd, p, n);
        if (w <= 0) return 0;
        p += w;
        n -= (size_t)w;
    }
    return 1;
}

/* Appends to the block, writing it out whenever it fills. */
static int poner(const char* p, size_t n) {
    while (n > 0) {
        size_t cabe = kBloque - lleno;
        if (cabe > n) cabe = n;
        memcpy(bloque + lleno, p, cabe);
        lleno += cabe;
        p += cabe;
        n -= cabe;
        if (lleno == kBloque) {
            if (!escribir(bloque, lleno)) return 0;
            lleno = 0;
        }
    }
    return 1;
}

/* A line being made, and whether a text of it could not be written. */
typedef struct {
    char* p;
    int mal;
} Linea;

static void literal(Linea* l, const char* s) {
    const size_t n = strlen(s);
    memcpy(l->p, s, n);
    l->p += n;
}

/* A UTF-8 text in the code page, cut or filled with blanks to `ancho`. */
static void texto(Linea* l, const unsigned char* s, int ancho) {
    int n = 0;
    if (s)
        while (*s && n < ancho) {
            unsigned c = *s++;
            if (c >= 0x80) {
                if ((c & 0xE0) != 0xC0 || c > 0xC3 || (*s & 0xC0) != 0x80) {
                    l->mal = 1;
                    return;
                }
                c = ((c & 0x1F) << 6) | (*s++ & 0x3F);
            }
            *l->p++ = (char)c;
            ++n;
        }
    memset(l->p, ' ', (size_t)(ancho - n));
    l->p += ancho - n;
}

/* A whole number, with zeros in front to `ancho` digits. */
static void numero(Linea* l, sqlite3_int64 v, int ancho) {
    char d[24];
    int n = 0;
    if (v < 0) {
        *l->p++ = '-';
        v = -v;
        --ancho;
    }
    do {
        d[n++] = (char)('0' + v % 10);
        v /= 10;
    } while (v);
    for (int i = n; i < ancho; ++i) *l->p++ = '0';
    while (n) *l->p++ = d[--n];
}

static void fin(Linea* l) {
    *l->p++ = '\r';
    *l->p++ = '\n';
}

static const unsigned char* col(sqlite3_stmt* s, int i) {
    return sqlite3_column_text(s, i);
}

int main(int argc, char** argv) {
    const double inicio = ahora();
    if (argc != 8) {
        fprintf(stderr, "limite_certificados DATABASE OUTPUT PLACE DAY MONTH YEAR TAX_YEAR\n");
        return 1;
    }
    sqlite3* db = NULL;
    sqlite3_stmt *declarante = NULL, *donantes = NULL;
    int bien =
        sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, NULL) == SQLITE_OK &&
        sqlite3_prepare_v2(
            db,
            "SELECT D.NIF, P.NOMBRE, P.SIGLAS, P.VIA, P.NUMERO, P.COD_POS, P.MUN_DES, P.PRO_COD,"
            " P.PRO_DES FROM DECLARANTE D JOIN PERSONAS P ON P.NIF = D.NIF WHERE D.NIF = ?",
            -1, &declarante, NULL) == SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "SELECT N.NIF_DEC, N.COD_REP, N.NIF, P.NOMBRE, N.NOMBRE_REP, N.COD_PRO, N.PRO_DES,"
                           " N.CLAVE, N.DON_DIN < 0, CAST(ROUND(ABS(N.DON_DIN) * 100) AS INTEGER),"
                           " UPPER(IFNULL(N.DON_ESP, '')) = 'X'"
                           " FROM DONANTE N JOIN PERSONAS P ON P.NIF = N.NIF ORDER BY N.COD_DON",
                           -1, &donantes, NULL) == SQLITE_OK;
    fd = bien ? open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    bien = bien && fd >= 0;

    /* The certificate's record of the options and the tax year's box: the
     * same for every donor. */
    char fijas[512];
    Linea l = {fijas, 0};
    literal(&l, "R04               182C");
    texto(&l, (const unsigned char*)argv[3], 25);
    texto(&l, (const unsigned char*)argv[4], 2);
    texto(&l, (const unsigned char*)argv[5], 10);
    texto(&l, (const unsigned char*)argv[6], 4);
    texto(&l, NULL, 60);
    fin(&l);
    const size_t r04 = (size_t)(l.p - fijas);
    literal(&l, "P00N00992+");
    numero(&l, atoi(argv[7]), 9);
    fin(&l);
    const size_t ejercicio = (size_t)(l.p - fijas) - r04;
    bien = bien && !l.mal;

    /* The declarant's record, made again only when the declarant changes. */
    char r01[256];
    size_t lr01 = 0;
    char nifDeclarante[64] = "";
    int hay = 0;
    char grupo[kGrupo];
    while (bien) {
        const int paso = sqlite3_step(donantes);
        if (paso == SQLITE_DONE) break;
        if (paso != SQLITE_ROW) {
            bien = 0;
            break;
        }
        const char* nifDec = (const char*)col(donantes, 0);
        if (!nifDec || strlen(nifDec) >= sizeof nifDeclarante) {
            bien = 0;
            break;
        }
        if (!hay || strcmp(nifDec, nifDeclarante) != 0) {
            hay = 1;
            strcpy(nifDeclarante, nifDec);
            sqlite3_reset(declarante);
            sqlite3_bind_text(declarante, 1, nifDeclarante, -1, SQLITE_STATIC);
            if (sqlite3_step(declarante) != SQLITE_ROW) {
                bien = 0;
                break;
            }
            Linea d = {r01, 0};
            literal(&d, "R01  ");
            texto(&d, col(declarante, 0), 9);
            texto(&d, col(declarante, 1), 40);
            texto(&d, col(declarante, 2), 2);
            texto(&d, col(declarante, 3), 25);
            numero(&d, sqlite3_column_int64(declarante, 4), 5);
            texto(&d, col(declarante, 5), 5);
            texto(&d, col(declarante, 6), 25);
            numero(&d, sqlite3_column_int64(declarante, 7), 2);
            texto(&d, col(declarante, 8), 25);
            fin(&d);
            lr01 = (size_t)(d.p - r01);
            bien = !d.mal;
        }
        const int propio = sqlite3_column_int64(donantes, 1) == 0;
        Linea g = {grupo, 0};
        memcpy(g.p, r01, lr01);
        g.p += lr01;
        memcpy(g.p, fijas, r04);
        g.p += r04;
        literal(&g, "R05  ");
        texto(&g, propio ? col(donantes, 2) : NULL, 9);
        texto(&g, propio ? NULL : col(donantes, 2), 9);
        texto(&g, propio ? col(donantes, 3) : NULL, 40);
        texto(&g, propio ? NULL : col(donantes, 4), 40);
        numero(&g, sqlite3_column_int64(donantes, 5), 2);
        texto(&g, col(donantes, 6), 25);
        fin(&g);
        literal(&g, "P00TX0991");
        texto(&g, col(donantes, 7), 40);
        fin(&g);
        literal(&g, sqlite3_column_int(donantes, 8) ? "P00IM0990-" : "P00IM0990+");
        numero(&g, sqlite3_column_int64(donantes, 9), 13);
        fin(&g);
        memcpy(g.p, fijas + r04, ejercicio);
        g.p += ejercicio;
        literal(&g, sqlite3_column_int(donantes, 10) ? "P00MR0994X" : "P00MR0993X");
        fin(&g);
        bien = bien && !g.mal && poner(grupo, (size_t)(g.p - grupo));
    }
    bien = bien && escribir(bloque, lleno);
    if (fd >= 0 && close(fd) != 0) bien = 0;
    if (!bien) fprintf(stderr, "limite_certificados: %s\n", db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_finalize(declarante);
    sqlite3_finalize(donantes);
    if (sqlite3_close(db) != SQLITE_OK) bien = 0;
    const double segundos = ahora() - inicio;
    if (!bien) return 1;
    printf("%.6f\n", segundos);
    return 0;
}
