-- Field formats of the entry windows. A text format takes its length from
-- the dictionary; a number format without a length does too.
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, LONGITUD, DECIMALES,
                                     CEROS_IZQUIERDA, CEROS_DERECHA, MAYUSCULAS, MOSTRAR_CERO, PUNTO_COMA,
                                     CUALQUIER_CARACTER, ALFABETICOS, DIGITOS, ESPACIOS, OTROS_CARACTERES,
                                     PROHIBIDOS) VALUES
    -- An identification number: letters and digits, in capitals.
    ('NIF',           'TEXTO',  'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'S', 'N', '', ''),
    -- Names, streets and other texts, in capitals.
    ('TEXTO_MAY',     'TEXTO',  'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
    -- A whole number without sign; 0 shows as an empty box.
    ('NUMERO_ENTERO', 'NUMERO', 'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
    -- Postcodes and telephone numbers: digits only.
    ('DIGITOS',       'TEXTO',  'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', '', ''),
    -- An amount without sign, grouped in thousands with two decimals; room
    -- for the separators of its digits; a typed "." is the decimal comma.
    ('IMPORTE',       'IMPORTE', 'S', 'N', 17, 2, 'N', 'N', 'N', 'N', 'S', 'S', 'N', 'N', 'N', '', '');
