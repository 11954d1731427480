-- Where the demo office's documents print: each goes to the server's spool folder as PDF files
-- ("PDF:" with no folder); the demo user has a row of its own for the declaration page.
INSERT INTO tdocprtset (user_id_cd, document_cd, document_nm, printer_name, defer_fg)
VALUES ('ALL USER', 'PEDC', 'Declaration Page (English)', 'PDF:', 'N'),
       ('ALL USER', 'PCDC', 'Declaration Page (Chinese)', 'PDF:', 'N'),
       ('ALL USER', 'PESC', 'Policy Schedule (English)', 'PDF:', 'N'),
       ('ALL USER', 'PCSC', 'Policy Schedule (Chinese)', 'PDF:', 'N'),
       ('ALL USER', 'PEWD', 'Policy Wording (English)', 'PDF:', 'N'),
       ('ALL USER', 'PCWD', 'Policy Wording (Chinese)', 'PDF:', 'N'),
       ('ALL USER', 'PERI', 'Reinsurance Attachment (English)', 'PDF:', 'N'),
       ('ALL USER', 'PCRI', 'Reinsurance Attachment (Chinese)', 'PDF:', 'N');
INSERT INTO tdocprtset (user_id_cd, document_cd, document_nm, printer_name, defer_fg)
VALUES ('DEMO', 'PEDC', 'Declaration Page (English)', 'PDF:', 'N');
