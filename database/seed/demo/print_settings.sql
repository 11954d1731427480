-- Where the demo office's documents print: the declaration pages go to the server's spool folder
-- as PDF files ("PDF:" with no folder); the demo user has a row of its own.
INSERT INTO tdocprtset (user_id_cd, document_cd, document_nm, printer_name, defer_fg)
VALUES ('ALL USER', 'PEDC', 'Declaration Page (English)', 'PDF:', 'N'),
       ('ALL USER', 'PCDC', 'Declaration Page (Chinese)', 'PDF:', 'N');
INSERT INTO tdocprtset (user_id_cd, document_cd, document_nm, printer_name, defer_fg)
VALUES ('DEMO', 'PEDC', 'Declaration Page (English)', 'PDF:', 'N');
