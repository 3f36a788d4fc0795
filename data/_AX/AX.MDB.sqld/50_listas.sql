-- Periods and the years and kinds of period of each tax model. Form 182 is
-- annual; the quarters and the months serve models declared by period.
INSERT INTO LISTA_PERIODOS (ORDEN, VALOR, TXTCAS, TXTEUS) VALUES
    (1,  '0',   'Anual',              'Urtekoa'),
    (2,  '1',   'Primer trimestre',   'Lehen hiruhilekoa'),
    (3,  '2',   'Segundo trimestre',  'Bigarren hiruhilekoa'),
    (4,  '3',   'Tercer trimestre',   'Hirugarren hiruhilekoa'),
    (5,  '4',   'Cuarto trimestre',   'Laugarren hiruhilekoa'),
    (6,  'ENE', 'Enero',              'Urtarrila'),
    (7,  'FEB', 'Febrero',            'Otsaila'),
    (8,  'MAR', 'Marzo',              'Martxoa'),
    (9,  'ABR', 'Abril',              'Apirila'),
    (10, 'MAY', 'Mayo',               'Maiatza'),
    (11, 'JUN', 'Junio',              'Ekaina'),
    (12, 'JUL', 'Julio',              'Uztaila'),
    (13, 'AGO', 'Agosto',             'Abuztua'),
    (14, 'SEP', 'Septiembre',         'Iraila'),
    (15, 'OCT', 'Octubre',            'Urria'),
    (16, 'NOV', 'Noviembre',          'Azaroa'),
    (17, 'DIC', 'Diciembre',          'Abendua');

INSERT INTO MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PER) VALUES
    ('182', 2000, 'A'),
    ('182', 2001, 'A'),
    ('182', 2002, 'A'),
    ('182', 2003, 'A'),
    ('182', 2004, 'A');
