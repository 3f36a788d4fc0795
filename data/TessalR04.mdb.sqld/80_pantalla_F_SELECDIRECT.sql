-- The folder picker. Label 1 shows the chosen path and has no caption.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_SELECDIRECT', 'F_SELECDIRECT', -1, 'Seleccionar directorio',    'Aukeratu Direktorioa',            'FORM'),
    ('F_SELECDIRECT', 'Lbl',            0, 'Unidad o carpeta destino:', 'Destinoko unitatea edo karpeta:', 'LABEL'),
    ('F_SELECDIRECT', 'Lbl',            2, 'Unidades',                  'Unitateak',                       'LABEL'),
    ('F_SELECDIRECT', 'Cmd',            0, 'Seleccionar',               'Aukeratu',                        'BOTON'),
    ('F_SELECDIRECT', 'Cmd',            1, 'Cancelar',                  'Utzi',                            'BOTON');
