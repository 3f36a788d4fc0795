-- Lookup lists of the main program. Province names are stored in capitals:
-- a province typed in an entry window is compared with them in capitals.

INSERT INTO LISTA_SIGLAS (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('AV', 'AVENIDA', 'ETORBIDEA'),
    ('BO', 'BARRIO', 'AUZOA'),
    ('CL', 'CALLE', 'KALEA'),
    ('CM', 'CAMINO', 'BIDEA'),
    ('CR', 'CARRETERA', 'ERREPIDEA'),
    ('CS', 'CASERÍO', 'BASERRIA'),
    ('GL', 'GLORIETA', 'BIRIBILGUNEA'),
    ('PG', 'POLÍGONO', 'POLIGONOA'),
    ('PJ', 'PASAJE', 'PASABIDEA'),
    ('PS', 'PASEO', 'PASEALEKUA'),
    ('PZ', 'PLAZA', 'PLAZA'),
    ('RD', 'RONDA', 'INGURABIDEA'),
    ('TR', 'TRAVESÍA', 'ZEHARKALEA'),
    ('UR', 'URBANIZACIÓN', 'URBANIZAZIOA');

INSERT INTO LISTA_MESES (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('01', 'enero', 'urtarrila'),
    ('02', 'febrero', 'otsaila'),
    ('03', 'marzo', 'martxoa'),
    ('04', 'abril', 'apirila'),
    ('05', 'mayo', 'maiatza'),
    ('06', 'junio', 'ekaina'),
    ('07', 'julio', 'uztaila'),
    ('08', 'agosto', 'abuztua'),
    ('09', 'septiembre', 'iraila'),
    ('10', 'octubre', 'urria'),
    ('11', 'noviembre', 'azaroa'),
    ('12', 'diciembre', 'abendua');

-- The Spanish provinces by their codes, then the authority's own territory
-- under the next code. That territory is described "ORVELDA" in both
-- languages: the entry windows turn its Castilian name, "ORBELDA", into this
-- description, and the province check then looks it up in the window's
-- language.
INSERT INTO LISTA_PROVINCIAS (CODIGO, TXT_CAS, TXT_EUS) VALUES
    (1, 'ÁLAVA', 'ARABA'),
    (2, 'ALBACETE', 'ALBACETE'),
    (3, 'ALICANTE', 'ALACANT'),
    (4, 'ALMERÍA', 'ALMERIA'),
    (5, 'ÁVILA', 'AVILA'),
    (6, 'BADAJOZ', 'BADAJOZ'),
    (7, 'ILLES BALEARS', 'BALEAR UHARTEAK'),
    (8, 'BARCELONA', 'BARTZELONA'),
    (9, 'BURGOS', 'BURGOS'),
    (10, 'CÁCERES', 'CACERES'),
    (11, 'CÁDIZ', 'CADIZ'),
    (12, 'CASTELLÓN', 'CASTELLO'),
    (13, 'CIUDAD REAL', 'CIUDAD REAL'),
    (14, 'CÓRDOBA', 'KORDOBA'),
    (15, 'A CORUÑA', 'A CORUÑA'),
    (16, 'CUENCA', 'CUENCA'),
    (17, 'GIRONA', 'GIRONA'),
    (18, 'GRANADA', 'GRANADA'),
    (19, 'GUADALAJARA', 'GUADALAJARA'),
    (20, 'GIPUZKOA', 'GIPUZKOA'),
    (21, 'HUELVA', 'HUELVA'),
    (22, 'HUESCA', 'HUESCA'),
    (23, 'JAÉN', 'JAEN'),
    (24, 'LEÓN', 'LEON'),
    (25, 'LLEIDA', 'LLEIDA'),
    (26, 'LA RIOJA', 'ERRIOXA'),
    (27, 'LUGO', 'LUGO'),
    (28, 'MADRID', 'MADRIL'),
    (29, 'MÁLAGA', 'MALAGA'),
    (30, 'MURCIA', 'MURTZIA'),
    (31, 'NAVARRA', 'NAFARROA'),
    (32, 'OURENSE', 'OURENSE'),
    (33, 'ASTURIAS', 'ASTURIAS'),
    (34, 'PALENCIA', 'PALENTZIA'),
    (35, 'LAS PALMAS', 'LAS PALMAS'),
    (36, 'PONTEVEDRA', 'PONTEVEDRA'),
    (37, 'SALAMANCA', 'SALAMANCA'),
    (38, 'SANTA CRUZ DE TENERIFE', 'SANTA CRUZ TENERIFEKOA'),
    (39, 'CANTABRIA', 'KANTABRIA'),
    (40, 'SEGOVIA', 'SEGOVIA'),
    (41, 'SEVILLA', 'SEVILLA'),
    (42, 'SORIA', 'SORIA'),
    (43, 'TARRAGONA', 'TARRAGONA'),
    (44, 'TERUEL', 'TERUEL'),
    (45, 'TOLEDO', 'TOLEDO'),
    (46, 'VALENCIA', 'VALENTZIA'),
    (47, 'VALLADOLID', 'VALLADOLID'),
    (48, 'BIZKAIA', 'BIZKAIA'),
    (49, 'ZAMORA', 'ZAMORA'),
    (50, 'ZARAGOZA', 'ZARAGOZA'),
    (51, 'CEUTA', 'CEUTA'),
    (52, 'MELILLA', 'MELILLA'),
    (53, 'ORVELDA', 'ORVELDA');

-- A donor may live abroad.
INSERT INTO LISTA_PROVINCIAS_DON (CODIGO, TXT_CAS, TXT_EUS)
    SELECT CODIGO, TXT_CAS, TXT_EUS FROM LISTA_PROVINCIAS;
INSERT INTO LISTA_PROVINCIAS_DON (CODIGO, TXT_CAS, TXT_EUS) VALUES
    (99, 'EXTRANJERO', 'ATZERRIA');

INSERT INTO LISTA_CLAVEDONACION (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('A', 'Donativos no incluidos en las actividades o programas prioritarios de mecenazgo',
          'Mezenasgoaren lehentasunezko jardueretan edo programetan sartzen ez diren dohaintzak'),
    ('B', 'Donativos incluidos en las actividades o programas prioritarios de mecenazgo',
          'Mezenasgoaren lehentasunezko jardueretan edo programetan sartzen diren dohaintzak');

INSERT INTO LISTA_NATURALEZA_DONANTE (CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('E', 'Entidad en régimen de atribución de rentas', 'Errenta-esleipeneko araubideko erakundea'),
    ('F', 'Persona física', 'Pertsona fisikoa'),
    ('J', 'Persona jurídica', 'Pertsona juridikoa');
