-- The declaration list of the submission manager: the columns of the list
-- query LST03 of the data database (PRESENTACION_CAMPOS), its filter combos
-- (PRESENTACION_COMBOS) and the texts of the manager's windows
-- (PRESENTACION_MENSAJES).
--
-- A field names the query column in each language (CAMPO_TABLA_CAS/_EUS;
-- an empty one falls back to CAMPO, then to the Castilian column). LONGITUD
-- is the width of its column in the printed list; ALINEACION "C" centred,
-- "D" right, anything else left; ORDEN_INICIAL its place in the first sort
-- order (0: none). The submission run reads NIF and EJERCICIO of the rows,
-- so both are fields, visible or not. A combo filters on the field
-- CAMPO_CODIGO and shows the field CAMPO_DESCRIPCION.

CREATE TABLE PRESENTACION_CAMPOS (
    CAMPO           TEXT    NOT NULL COLLATE NOCASE PRIMARY KEY,
    TIPO            TEXT    NOT NULL,
    LONGITUD        INTEGER NOT NULL,
    ALINEACION      TEXT,
    DES_CAS         TEXT    NOT NULL,
    DES_EUS         TEXT    NOT NULL,
    VISIBLE         TEXT    NOT NULL CHECK (VISIBLE IN ('S', 'N')),
    ORDENABLE       TEXT    NOT NULL CHECK (ORDENABLE IN ('S', 'N')),
    ORDEN_INICIAL   INTEGER NOT NULL DEFAULT 0,
    CAMPO_TABLA_CAS TEXT    COLLATE NOCASE,
    CAMPO_TABLA_EUS TEXT    COLLATE NOCASE,
    TIT_CAS         TEXT    NOT NULL,
    TIT_EUS         TEXT    NOT NULL,
    FORMATEO        TEXT,
    ORDEN           INTEGER NOT NULL UNIQUE
);

CREATE TABLE PRESENTACION_COMBOS (
    NOMBRE            TEXT    NOT NULL COLLATE NOCASE PRIMARY KEY,
    DES_CAS           TEXT    NOT NULL,
    DES_EUS           TEXT    NOT NULL,
    CAMPO_CODIGO      TEXT    NOT NULL COLLATE NOCASE REFERENCES PRESENTACION_CAMPOS (CAMPO),
    CAMPO_DESCRIPCION TEXT    NOT NULL COLLATE NOCASE REFERENCES PRESENTACION_CAMPOS (CAMPO),
    OPCION_TODOS      TEXT    NOT NULL CHECK (OPCION_TODOS IN ('S', 'N')),
    ANCHURA           INTEGER NOT NULL DEFAULT 0,
    ORDEN             INTEGER NOT NULL UNIQUE
);

CREATE TABLE PRESENTACION_MENSAJES (
    CODIGO  TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    DES_CAS TEXT NOT NULL,
    DES_EUS TEXT NOT NULL
);

INSERT INTO PRESENTACION_CAMPOS (CAMPO, TIPO, LONGITUD, ALINEACION, DES_CAS, DES_EUS, VISIBLE, ORDENABLE,
                                 ORDEN_INICIAL, CAMPO_TABLA_CAS, CAMPO_TABLA_EUS, TIT_CAS, TIT_EUS, FORMATEO,
                                 ORDEN) VALUES
    ('NIF', 'STR', 9, 'I', 'NIF', 'IFZ', 'S', 'S', 2, 'NIF', NULL, 'NIF', 'IFZ', NULL, 1),
    ('NOMBRE', 'STR', 40, 'I', 'Nombre o razón social', 'Izen-abizenak edo sozietatearen izena', 'S', 'S', 1,
     'NOMBRE', NULL, 'Nombre o razón social', 'Izen-abizenak edo sozietatearen izena', NULL, 2),
    ('EJERCICIO', 'LNG', 4, 'C', 'Ejercicio', 'Ekitaldia', 'N', 'N', 0, 'EJERCICIO', NULL, 'Ejercicio',
     'Ekitaldia', NULL, 3),
    ('PROVINCIA', 'STR', 20, 'I', 'Provincia', 'Probintzia', 'S', 'S', 0, 'PROVINCIA', NULL, 'Provincia',
     'Probintzia', NULL, 4),
    ('COD_PROVINCIA', 'LNG', 2, 'D', 'Código de provincia', 'Probintziaren kodea', 'N', 'N', 0,
     'COD_PROVINCIA', NULL, 'Cód. provincia', 'Probintzia kodea', NULL, 5),
    ('NUM_DONANTES', 'LNG', 8, 'D', 'Número de donantes', 'Emaile kopurua', 'S', 'S', 0, 'NUM_DONANTES', NULL,
     'Donantes', 'Emaileak', NULL, 6),
    ('IMPORTE', 'CUR', 15, 'D', 'Importe de los donativos', 'Dohaintzen zenbatekoa', 'S', 'S', 0, 'IMPORTE',
     NULL, 'Importe', 'Zenbatekoa', 'IMPORTE', 7),
    ('DESTINO', 'STR', 1, 'C', 'Presentación (código)', 'Aurkezpena (kodea)', 'N', 'N', 0, 'DESTINO', NULL,
     'Presentación', 'Aurkezpena', NULL, 8),
    ('DES_DESTINO', 'STR', 13, 'I', 'Presentación', 'Aurkezpena', 'S', 'S', 0, 'DES_DESTINO_CAS',
     'DES_DESTINO_EUS', 'Presentación', 'Aurkezpena', NULL, 9),
    ('FECHA', 'STR', 10, 'C', 'Fecha de presentación', 'Aurkezpen-data', 'S', 'N', 0, 'FECHA', NULL, 'Fecha',
     'Data', NULL, 10),
    ('HORA', 'STR', 8, 'C', 'Hora de presentación', 'Aurkezpen-ordua', 'S', 'N', 0, 'HORA', NULL, 'Hora',
     'Ordua', NULL, 11);

INSERT INTO PRESENTACION_COMBOS (NOMBRE, DES_CAS, DES_EUS, CAMPO_CODIGO, CAMPO_DESCRIPCION, OPCION_TODOS,
                                 ANCHURA, ORDEN) VALUES
    ('DESTINO', 'Presentación', 'Aurkezpena', 'DESTINO', 'DES_DESTINO', 'S', 1800, 1),
    ('PROVINCIA', 'Provincia', 'Probintzia', 'COD_PROVINCIA', 'PROVINCIA', 'S', 2400, 2);

INSERT INTO PRESENTACION_MENSAJES (CODIGO, DES_CAS, DES_EUS) VALUES
    ('(TODOS)', '(TODAS)', '(GUZTIAK)'),
    ('M_TELVANE_PREGUNTA', '¿Desea acceder a la página de Telvane para realizar la transmisión de la declaración?',
     'Telvaneren orrira sartu nahi duzu aitorpena bidaltzeko?'),
    ('M_TELVANE_CHECK', 'No volver a preguntar.', 'Ez galdetu berriro.'),
    ('M_TELVANE_AVISO', 'Para transmitir por Internet debe estar dado de alta en el sistema Telvane.',
     'Internet bidez bidaltzeko, Telvane sisteman alta emanda egon behar duzu.'),
    ('M_TRANSMISION', 'Preparando la presentación', 'Aurkezpena prestatzen'),
    ('M_CANCELAR', '&Cancelar', '&Utzi'),
    ('M_MENTITULO', 'Forma de pago', 'Ordainketa mota'),
    ('M_MENSAJE1', 'Declaraciones con domiciliación bancaria: ', 'Banku-helbideratzea duten aitorpenak: '),
    ('M_MENSAJE2', 'Declaraciones con carta de pago: ', 'Ordain-gutuna duten aitorpenak: '),
    ('M_MENTITULO2', 'Cambio de forma de pago', 'Ordainketa moduaren aldaketa'),
    ('M_FORM_ORDEN', 'Ordenación de la lista', 'Zerrendaren ordena'),
    ('M_LISTA_DISP', 'Campos disponibles', 'Eremu erabilgarriak'),
    ('M_LISTA_ORDEN', 'Campos por los que se ordenará la lista', 'Zerrenda ordenatzeko eremuak'),
    ('M_SALIR', '&Salir', '&Irten'),
    ('M_SEL_TODAS', 'Seleccionar todas', 'Denak hautatu'),
    ('M_SELECCIONAR_TODAS', 'Selecciona todas las declaraciones de la lista',
     'Zerrendako aitorpen guztiak hautatzen ditu'),
    ('M_LISTA', 'Imprimir lista', 'Zerrenda inprimatu'),
    ('M_IMPRIMIR_LISTA', 'Imprime la lista de declaraciones tal como se ve',
     'Aitorpenen zerrenda ikusten den bezala inprimatzen du'),
    ('M_TECLAS', 'Para seleccionar varias declaraciones, mantenga pulsada la tecla Ctrl o Mayús al hacer clic.',
     'Aitorpen bat baino gehiago hautatzeko, eduki sakatuta Ktrl edo Maius tekla klik egitean.'),
    ('M_ORDENAR', '&Ordenar lista', 'Zerrenda &ordenatu'),
    ('M_FORMA_PAGO', 'Forma de pago', 'Ordainketa mota'),
    ('M_IMPRIMIR', 'Imprimir', 'Inprimatu'),
    ('M_INTERNET', 'Fichero para Internet', 'Interneterako fitxategia'),
    ('M_FP_SELUNA', 'Seleccione una sola declaración para cambiar su forma de pago.',
     'Hautatu aitorpen bakar bat haren ordainketa mota aldatzeko.'),
    ('M_IMPRESO_TITULO', 'Relación de declaraciones del modelo 182', '182 ereduko aitorpenen zerrenda'),
    ('M_IMPRESO_NUMERO', 'Número de declaraciones', 'Aitorpen kopurua'),
    ('M_LISTA_ERRORES', 'Errores de la presentación', 'Aurkezpenaren akatsak'),
    ('M_CARGA_ERRORES', 'Cargando los errores', 'Akatsak kargatzen'),
    ('M_GENERANDO_INFORME', 'Preparando la lista de errores', 'Akatsen zerrenda prestatzen'),
    ('M_ESPERE', 'Espere, por favor...', 'Itxaron, mesedez...');
