-- The submission file viewer's database, read-only at run time: its texts and
-- the record types of the declaration data file it shows.

-- Texts of the viewer's windows, by code.
CREATE TABLE VISOR_MENSAJES (
    TAG     TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    DES_CAS TEXT NOT NULL,
    DES_EUS TEXT NOT NULL
);

INSERT INTO VISOR_MENSAJES (TAG, DES_CAS, DES_EUS) VALUES
    ('M_FRM_ARCHIVOS',     'Visor de ficheros de presentación',  'Aurkezpen-fitxategien ikustailea'),
    ('M_LBLBUSCAR',        'Buscar',                             'Bilatu'),
    ('M_LBLMOSTRAR',       'Mostrar',                            'Erakutsi'),
    ('M_LBLSALIR',         'Salir',                              'Irten'),
    ('M_LBLIMPRIMIR',      'Imprimir',                           'Inprimatu'),
    ('M_TIPO_INT',         'Ficheros de Internet',               'Interneteko fitxategiak'),
    ('M_TIPO_DIS',         'Ficheros de disquete',               'Disketeko fitxategiak'),
    ('M_CONFIGURACION',    'Leyendo el fichero',                 'Fitxategia irakurtzen'),
    ('M_CANCELAR',         '&Cancelar',                          '&Utzi'),
    ('M_VACIADO_PANTALLA', 'Vaciando la pantalla',               'Pantaila husten'),
    ('M_ESPERE',           'Espere, por favor...',               'Itxaron, mesedez...'),
    ('M_ERR_TREE',         'Seleccione un registro del árbol.',  'Hautatu zuhaitzeko erregistro bat.'),
    ('M_FRM_DATOF',        'Campos del registro',                'Erregistroaren eremuak'),
    ('M_FRM_DATOF_LBL',    'Longitud de los campos: ',           'Eremuen luzera: ');

-- The record types shown, in the order of a collective file. A type's node
-- hangs under the last node of its parent type ("RAIZ": at the top); the
-- presenter's records open a collective file and make it so.
CREATE TABLE VISOR_REGISTROS_TRATABLES (
    TIPO_REG             TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    PADRE_COLECTIVA      TEXT,
    PADRE_INDIVIDUAL     TEXT,
    EXCLUSIVO_COLECTIVAS TEXT,
    CAMPO_CONTENIDO      TEXT,
    DES_CAS              TEXT,
    DES_EUS              TEXT
);

INSERT INTO VISOR_REGISTROS_TRATABLES
    (TIPO_REG, PADRE_COLECTIVA, PADRE_INDIVIDUAL, EXCLUSIVO_COLECTIVAS, CAMPO_CONTENIDO, DES_CAS, DES_EUS) VALUES
    ('0', 'RAIZ', 'RAIZ', 'S', 'NOMBRE', 'Presentador',               'Aurkezlea'),
    ('6', '0',    '0',    'S', 'REF_6',  'Resumen de la presentación', 'Aurkezpenaren laburpena'),
    ('1', '0',    'RAIZ', 'N', 'NOMBRE', 'Declarante',                'Aitortzailea'),
    ('8', '1',    '1',    'N', 'REF_8',  'Resumen de la declaración',  'Aitorpenaren laburpena'),
    ('2', '1',    '1',    'N', 'NOMBRE', 'Donante',                   'Emailea');
