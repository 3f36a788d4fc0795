-- Field formats of the attached documents' windows. A text format takes its
-- length from the dictionary.
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, LONGITUD, DECIMALES,
                                     CEROS_IZQUIERDA, CEROS_DERECHA, MAYUSCULAS, MOSTRAR_CERO, PUNTO_COMA,
                                     CUALQUIER_CARACTER, ALFABETICOS, DIGITOS, ESPACIOS, OTROS_CARACTERES,
                                     PROHIBIDOS) VALUES
    -- An identification number: letters and digits, in capitals.
    ('NIF',       'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'S', 'N', '', ''),
    -- Names, streets, numbers of a file, in capitals.
    ('TEXTO_MAY', 'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
    -- A text as typed: the body, an e-mail address.
    ('TEXTO',     'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
    -- Postcodes, telephone numbers and bank account codes: digits only.
    ('DIGITOS',   'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', '', ''),
    -- An amount in euros with two decimals; 0 shows as an empty box.
    ('IMPORTE',   'IMPORTE', 'S', 'N', 13, 2, 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', '', '');
