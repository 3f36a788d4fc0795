-- Paged lists of the declarant and donor windows, over the saved queries of
-- the data database. The key columns identify the selected row: the
-- declarant by its NIF, a donor entry by its stored NIF, COD_REP and COD_DON
-- (kept in the grid but hidden; the list shows X0000000T for an internal NIF).
INSERT INTO DefGListas (dgNombre, dgPosicion, dgAlineacion, dgMaxLong, dgAncho, dgOrigenDato, dgTipoDato, dgTabla,
                        dgClave, dgTextoCAS, dgTextoEUS) VALUES
    ('LST01_ITEM', 1, 'I', 9,  1500, 'C010_NIF',       'TX', 'LST01', 'X', 'NIF', 'IFZ'),
    ('LST01_ITEM', 2, 'I', 40, 5400, 'C020_NOMBRE',    'TX', 'LST01', '',  'Apellidos y nombre o razón social',
                                                                            'Abizenak eta izena edo sozietatearen izena'),
    ('LST01_ITEM', 3, 'I', 25, 2300, 'C030_PROVINCIA', 'TX', 'LST01', '',  'Provincia', 'Probintzia');

INSERT INTO DefGListas (dgNombre, dgPosicion, dgAlineacion, dgMaxLong, dgAncho, dgOrigenDato, dgTipoDato, dgTabla,
                        dgClave, dgTextoCAS, dgTextoEUS) VALUES
    ('LST02_ITEM', 1, 'I', 9,  1300, 'NIF_LISTA', 'TX',  'LST02', '',  'NIF', 'IFZ'),
    ('LST02_ITEM', 2, 'I', 40, 3800, 'NOMBRE',    'TX',  'LST02', '',  'Apellidos y nombre o razón social',
                                                                        'Abizenak eta izena edo sozietatearen izena'),
    ('LST02_ITEM', 3, 'I', 25, 1800, 'PROVINCIA', 'TX',  'LST02', '',  'Provincia', 'Probintzia'),
    ('LST02_ITEM', 4, 'D', 15, 2000, 'DON_DIN',   'IMP', 'LST02', '',  'Importe del donativo', 'Dohaintzaren zenbatekoa'),
    ('LST02_ITEM', 5, '',  0,  0,    'NIF',       'TX',  'LST02', 'X', 'NIF grabado', 'Grabatutako IFZ'),
    ('LST02_ITEM', 6, '',  0,  0,    'COD_REP',   'NE',  'LST02', 'X', 'Número de representado', 'Ordezkatuaren zenbakia'),
    ('LST02_ITEM', 7, '',  0,  0,    'COD_DON',   'NE',  'LST02', 'X', 'Código del donante', 'Emailearen kodea');
