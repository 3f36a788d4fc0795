-- Copy of the previous year's data: the question and its three answers; the
-- heading gets the year appended when the window loads.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_IMPORTAR', 'LblDat', 0, 'Modelo 182 - Ejercicio',               '182 eredua - Ekitaldia',                 'LABEL'),
    ('F_IMPORTAR', 'Lbl',    0, '¿Desea recuperar los datos del ejercicio anterior?',
                                'Aurreko ekitaldiko datuak berreskuratu nahi dituzu?',                           'LABEL'),
    ('F_IMPORTAR', 'Lbl',    1, 'SÍ, deseo recuperar una copia exacta de los datos que introduje el ejercicio anterior.',
                                'BAI, aurreko ekitaldian sartu nituen datuen kopia zehatza berreskuratu nahi dut.', 'LABEL'),
    ('F_IMPORTAR', 'Lbl',    2, 'SÍ, deseo recuperarlos, pero:',        'BAI, berreskuratu nahi ditut, baina:',   'LABEL'),
    ('F_IMPORTAR', 'Lbl',    4, 'A) De los donantes solo me interesa recuperar sus datos identificativos, ya que los datos económicos serán distintos.',
                                'A) Emaileen identifikazio-datuak bakarrik berreskuratu nahi ditut, datu ekonomikoak desberdinak izango baitira.', 'LABEL'),
    ('F_IMPORTAR', 'Lbl',    3, 'NO deseo recuperarlos.',               'EZ ditut berreskuratu nahi.',            'LABEL'),
    ('F_IMPORTAR', 'Cmd',    0, '...',                                  '...',                                    'BOTON'),
    ('F_IMPORTAR', 'Cmd',    1, '...',                                  '...',                                    'BOTON'),
    ('F_IMPORTAR', 'Cmd',    2, '...',                                  '...',                                    'BOTON');
