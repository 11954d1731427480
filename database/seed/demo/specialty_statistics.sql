-- The specialty aviation and events product (SPC03) gains a section of specialty products
-- statistics, whose new sections are preset as manufacturing by the product's type 08. Its demo
-- WIP, of Great Wall Logistics, has the statistics section of its Guangzhou plant not filled in yet.
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'SPC03', '05', '2000-01-01T00:00:00.000', 'TPSPCLSECT', 'Specialty Products', 'FRMCHNSPCLP', 'N',
        'O', 'A', '0', '01');
INSERT INTO tcasprodtype (ref_group_cd, product_cd, prod_type_cd, nature_of_business_cd, sort_order_no)
VALUES ('CHN001', 'SPC03', '07', 'N359', 1),
       ('CHN001', 'SPC03', '08', 'N259', 2);

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000294', '1', 'CHN001', NULL, 0, '000000', 0, 'SPC03', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000294', '1', 0, 0, '000000', 'NS', 'SPC03');
-- The statistics section is object 1 of the location, of the product's section 5.
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000294', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000294', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Guangzhou plant', 5000000, 10000000, NULL, NULL),
       ('W900000294', '1', 1, 1, 0, 0, 5, 0, 0, 'S', 'Specialty Products', 5000000, NULL, NULL, NULL);
