-- First-run question: local or network installation. The set-up shows it in
-- Castilian; the Basque rows serve a set-up started in Basque.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_RED', 'F_RED',     -1, 'Instalación',                       'Instalazioa',                     'FORM'),
    ('F_RED', 'lblTitulo', -1, 'Instalación en Red',                'Sareko instalazioa',              'LABEL'),
    ('F_RED', 'lblTipo',   -1, 'Seleccione el tipo de Instalación', 'Hautatu instalazio mota',         'LABEL'),
    ('F_RED', 'optRed',     0, 'Instalación NO de Red',             'Sarekoa EZ den instalazioa',      'OPTION'),
    ('F_RED', 'optRed',     1, 'Instalación en Red',                'Sareko instalazioa',              'OPTION'),
    ('F_RED', 'Cmd',       -1, 'Continuar',                         'Jarraitu',                        'BOTON');
