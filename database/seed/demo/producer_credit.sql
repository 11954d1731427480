-- An agency with its licence, credit terms and a remark on file, as the producer detail screen
-- and its licence, credit and remarks screens show them.
INSERT INTO tproducer (ref_group_cd, producer_cd, first_name, last_name, agreement_dt, cancel_dt, status_cd,
                       producer_type_cd, branch_cd, bond_amt, overdue_days, credit_term, col16_no, remark_id,
                       work_phone, producer_no, address_line_1, address_line_5, category_cd, credit_limit,
                       bond_type_cd, bond_validity, credit_reject_cd, credit_flag, tax_appl_ind, net_gross_ind,
                       register_dt, agr_lic_no, issue_company_cd, prod_comm_type_cd, ind_org_ind, corp_nominee,
                       policy_iss_off_cd, language_id, userid_cd)
VALUES ('CHN001', 'JB85', '', 'Jade Bay Insurance Agency', '2024-01-01T00:00:00.000', '2028-12-31T00:00:00.000',
        'A', '01', '003', 85000, 15, 60, 0, 85085, '020-8385 0085', 85, '85 Tianhe Road', 'Guangzhou', 'A', 850000,
        '01', 365, '01', '1', 'Y', 'N', '2023-12-15T00:00:00.000', 'LIC-0085', 'KC0001', 'CM', 'O', 'Lin Hua', '001',
        1, 'DEMO');
INSERT INTO ttext (text_type_cd, policy_iss_off_cd, ref_group_cd, text_id, line_no, user_id, text_dt, text_desc,
                   comment_type_cd, src_sys_id)
VALUES ('P', '001', 'CHN001', 85085, 1, 'demo', '2025-06-30T00:00:00.000', 'Licence renewed for three years.',
        '01', 'CL');
