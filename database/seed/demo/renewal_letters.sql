-- Where the demo office's renewal reminder letters print.
INSERT INTO tdocprtset (user_id_cd, document_cd, document_nm, printer_name, defer_fg)
VALUES ('ALL USER', 'RWLREM', 'Renewal Reminder Letter', 'Renewals Printer', 'N');
