-- The declaration pages the print engine builds have templates of their own (koru-admin template
-- put loads their files).
UPDATE tendtxt SET template_txt_id = 9101 WHERE sten_clause_no = 9001;
UPDATE tendtxt SET template_txt_id = 9102 WHERE sten_clause_no = 9002;
