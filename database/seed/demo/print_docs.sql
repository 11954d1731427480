-- The documents the print engine builds have templates of their own (koru-admin template
-- put loads their files).
UPDATE tendtxt SET template_txt_id = 9101 WHERE sten_clause_no = 9001;
UPDATE tendtxt SET template_txt_id = 9102 WHERE sten_clause_no = 9002;
UPDATE tendtxt SET template_txt_id = 9103 WHERE sten_clause_no = 9003;
UPDATE tendtxt SET template_txt_id = 9104 WHERE sten_clause_no = 9004;
UPDATE tendtxt SET template_txt_id = 9105 WHERE sten_clause_no = 9005;
UPDATE tendtxt SET template_txt_id = 9106 WHERE sten_clause_no = 9006;
UPDATE tendtxt SET template_txt_id = 9107 WHERE sten_clause_no = 9007;
UPDATE tendtxt SET template_txt_id = 9108 WHERE sten_clause_no = 9008;
