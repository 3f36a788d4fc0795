-- Previous year's database: the dialog writes its instruction and caption
-- itself from the file it proposes; these rows hold its texts in both
-- languages.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_BUSCAR_BD', 'F_BUSCAR_BD', -1, 'Recuperación de datos de la versión anterior',
                                       'Aurreko bertsioko datuak berreskuratzea',                          'FORM'),
    ('F_BUSCAR_BD', 'Lbl',          0, 'Indique la ubicación del archivo de datos si desea importar los datos que tenía grabados en la versión anterior.',
                                       'Adierazi datu-fitxategia non dagoen, aurreko bertsioan grabatuta zenituen datuak inportatu nahi badituzu.', 'LABEL'),
    ('F_BUSCAR_BD', 'Lbl',          1, 'Nota: sólo podrá ejecutar este proceso en este momento.',
                                       'Oharra: prozesu hau une honetan bakarrik egin ahal izango duzu.',  'LABEL'),
    ('F_BUSCAR_BD', 'Cmd',          0, 'Examinar',                      '&Bilatu',                        'BOTON'),
    ('F_BUSCAR_BD', 'Cmd',          1, '&Aceptar',                      '&Onartu',                        'BOTON'),
    ('F_BUSCAR_BD', 'Cmd',          2, '&Cancelar',                     '&Utzi',                          'BOTON');
