-- The import wizard takes its captions from IMPORTACION_MENSAJES (the code in
-- each control's tag); these rows are those texts under its controls. Its
-- screen is named F_IMPORTACION: F_IMPORTAR is the main program's
-- previous-year window.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL)
    SELECT 'F_IMPORTACION', C.CONTROL, C.INDICE, M.DES_CAS, M.DES_EUS, C.TIPO
    FROM IMPORTACION_MENSAJES M JOIN (
        SELECT 'M_CAPTION' AS CODIGO, 'F_IMPORTACION' AS CONTROL, -1 AS INDICE, 'FORM' AS TIPO
        UNION ALL SELECT 'M_FICH', 'lbl', 0, 'LABEL'
        UNION ALL SELECT 'M_FTO', 'lbl', 1, 'LABEL'
        UNION ALL SELECT 'M_JUEGO', 'lbl', 2, 'LABEL'
        UNION ALL SELECT 'M_FICHERO_DATOS', 'lbl', 3, 'LABEL'
        UNION ALL SELECT 'M_PROCESADOS', 'lbl', 4, 'LABEL'
        UNION ALL SELECT 'M_CORRECTOS', 'lbl', 5, 'LABEL'
        UNION ALL SELECT 'M_ERRONEOS', 'lbl', 6, 'LABEL'
        UNION ALL SELECT 'M_RECHAZADOS', 'lbl', 7, 'LABEL'
        UNION ALL SELECT 'M_OTROS', 'lblEntidad', 99, 'LABEL'
        UNION ALL SELECT 'M_BUSCAR', 'cmdBuscar', -1, 'BOTON'
        UNION ALL SELECT 'M_ANTERIOR', 'cmd', 0, 'BOTON'
        UNION ALL SELECT 'M_SIGUIENTE', 'cmd', 1, 'BOTON'
        UNION ALL SELECT 'M_SALIR', 'cmd', 2, 'BOTON'
        UNION ALL SELECT 'M_REGISTROS_RECHAZADOS', 'cmd', 3, 'BOTON'
        UNION ALL SELECT 'M_LST_ERRORES', 'cmd', 4, 'BOTON'
    ) C ON C.CODIGO = M.CODIGO;
